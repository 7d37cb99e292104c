<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Ponów połączenie</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Edytuj połączenie</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Wyświetl stan kopii zapasowej</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Ta aplikacja jest już otwarta przez innego użytkownika.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Portal przywracania</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Zmień typ kopii zapasowej</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Agent Harbrix tworzy kopię zapasową tego urządzenia na serwerze kopii zapasowych.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Adres serwera:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Miejsce docelowe kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Typ źródła kopii zapasowej</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Kopia zapasowa bare-metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Wolumin niestandardowy %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Kopia zapasowa woluminów systemowych</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Woluminy systemowe</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Typ kopii zapasowej</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Serwer fizyczny</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Po wylogowaniu połączenie z tego urządzenia zostanie przerwane. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Zamknięcie tej aplikacji nie zatrzyma usługi warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Aby kontynuować, wprowadź nazwę użytkownika i hasło administratora.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Zaloguj się na swoje konto, aby kontynuować</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Ostatnia kopia zapasowa:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Następna kopia zapasowa:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Brak harmonogramu kopii zapasowych</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Najpierw zaloguj się do Orla i skonfiguruj weryfikację dwuetapową.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Wprowadź 6-cyfrowy kod weryfikacyjny</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupy z uprawnieniem do przywracania </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Użytkownicy z uprawnieniem do przywracania</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Ostatnie działania</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Zasady przechowywania</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informacje o serwerze</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Tworzenie kopii zapasowej...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Błąd </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Ukończono częściowo</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Przywracanie... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Tworzenie migawki...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Nie można uaktualnić usługi warden. Skontaktuj się z pomocą techniczną Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Trwa uaktualnianie bazy danych usługi warden. Jeśli agent ma zostać automatycznie uruchomiony po uaktualnieniu, nie zamykaj tego okna.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Łączenie z serwerem... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Tutaj połącz się z serwerem kopii zapasowych</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Witamy w kreatorze agenta Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Po potwierdzeniu zostanie utworzone zadanie kopii zapasowej</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Edytuj typ kopii zapasowej</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Uwierzytelnianie nie powiodło się.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Nie można pobrać informacji o serwerze. Skontaktuj się z pomocą techniczną Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Łączenie z innym serwerem jest niedozwolone. Aby zmienić serwer, najpierw się wyloguj.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Błąd internetu. Sprawdź połączenie z internetem. Jeśli problem będzie się powtarzał, poproś administratora o sprawdzenie połączenia internetowego serwera.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Nie można utworzyć zadania. Miejsce docelowe może być zaszyfrowane lub nie znajdować się na woluminie Btrfs. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Nie można utworzyć zadania z powodu nieoczekiwanego błędu. Skontaktuj się z pomocą techniczną Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Nie można utworzyć zadania. Miejsce docelowe nie istnieje. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Bieżące urządzenie zostało usunięte z serwera. Aby uzyskać dalszą pomoc, skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Zmiana serwera kopii zapasowych jest niedozwolona.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Dysk na serwerze jest pełny. Skontaktuj się z administratorem, aby rozwiązać ten problem.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Nie można edytować połączenia.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Nie masz uprawnień do korzystania z tej usługi. (Przyczyna:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Wprowadzony kod weryfikacyjny jest nieprawidłowy. Upewnij się, że wprowadzasz poprawne dane, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Nieautoryzowany adres IP.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Ten adres IP nie ma uprawnień do połączenia. Wprowadź prawidłowy adres IP.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Ten adres IP został zablokowany, ponieważ osiągnięto maksymalną dozwoloną liczbę nieudanych prób logowania w określonym czasie. Skontaktuj się z administratorem systemu.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Osiągnięto limit przydziału w miejscu docelowym kopii zapasowej.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>W miejscu docelowym kopii zapasowej brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Nie można normalnie uruchomić usługi. Uruchom ponownie urządzenie i spróbuj ponownie. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Wykorzystano cały limit przydziału miejsca. Skontaktuj się z administratorem, aby uzyskać dodatkowe miejsce.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Nie można połączyć się z serwerem domeny lub LDAP. Upewnij się, że serwer domeny lub LDAP jest włączony.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Serwer domeny lub LDAP jest wyłączony.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Nie można utworzyć zadania, ponieważ folder zawiera już dane kopii zapasowej. Najpierw ponownie powiąż folder.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Nieznany błąd. Skontaktuj się z pomocą techniczną Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Twoje konto zostało wyłączone.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Twoje konto zostało wyłączone. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Wymagane jest uprawnienie do logowania. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Nie znaleziono użytkownika.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Wprowadzona nazwa użytkownika została zmieniona. Aby uzyskać aktualną nazwę użytkownika, skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Wprowadzona nazwa użytkownika lub hasło są nieprawidłowe. Upewnij się, że wprowadzasz poprawne dane, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Wersja pakietu na serwerze jest starsza. Zaktualizuj pakiet na serwerze lub skontaktuj się z pomocą techniczną Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Bieżąca wersja agenta jest starsza. Zaktualizuj agenta.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Połączono z serwerem %1 przy użyciu konta %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Nie można zaktualizować agenta.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>Aplikacja %1 jest uruchomiona.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Włącz uwierzytelnianie serwera proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Adres IP serwera</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Konfiguracja ręczna</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia serwera proxy</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Edytuj połączenie</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Dodano serwer {server}.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>Dodano host vSphere {server}.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Szybkość transferu urządzenia {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Szybkość deduplikacji zadania {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Szablon {template} został zastosowany do urządzenia {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Urządzenie {device_name} zostało połączone.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Deduplikacja urządzenia {device_name} została anulowana.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Deduplikacja urządzenia {device_name} nie powiodła się.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Rozpoczęto deduplikację urządzenia {device_name}.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Deduplikacja urządzenia {device_name} została ukończona.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Maszyna wirtualna urządzenia {device_name} została wyeksportowana.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Urządzenie {device_name} zostało wylogowane.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Nie znaleziono urządzenia {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Urządzenie {device_name} jest w trybie offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Urządzenie {device_name} zostało otwarte w Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>Komputer {device_name} jest w trybie offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Urządzenie {device_name} zostało usunięte.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Trwa wykonywanie innego zadania kopii zapasowej.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Trwa wykonywanie innego zadania przywracania.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Uwierzytelnianie przy użyciu klucza SSH nie powiodło się.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Połączenie zostało odrzucone.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Nie można rozpoznać nazwy hosta.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Wystąpił błąd bazy danych.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Brak repozytorium kopii zapasowych.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Uaktualnienie nie powiodło się.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Limit przydziału jest niewystarczający.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Nie można ustawić listy kontroli dostępu.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Nie można ustawić atrybutów pliku.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Nie można wyświetlić zawartości folderu.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Nazwa pliku jest za długa.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Ten typ pliku nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Folder jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Brak uprawnień dostępu do folderu.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Uprawnienia do folderu są niewystarczające.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Ten typ folderu nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Folder jest używany.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>Klucz SSH jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>Klucz SSH jest nieprawidłowy lub brakuje jego hasła.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicjowanie...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Wystąpił błąd wejścia/wyjścia.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Wystąpił błąd internetu.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Operacja została przerwana.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Wartość jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Konto jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Wolumin jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Nie można wyświetlić listy modułów.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Nie znaleziono lokalnego folderu kopii zapasowej.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Ścieżka lokalna już istnieje.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Ścieżka lokalna jest folderem.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Brak uprawnień dostępu do ścieżki lokalnej.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Za mało miejsca lokalnie.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Ścieżka lokalna nie jest folderem.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Nie znaleziono ścieżki lokalnej.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Brak trasy do hosta.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Brak dostępnej wersji.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Nie wybrano klucza SSH.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Listy kontroli dostępu nie są obsługiwane.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Atrybuty rozszerzone nie są obsługiwane.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Utworzono zadanie {task}.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Zmieniono folder kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Zmieniono ustawienie przepustowości zadania {task}.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Zmieniono nazwę zadania {task} na {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Wyłączono harmonogram zadania {task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Włączono harmonogram zadania {task}.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Usunięto zadanie {task}.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Przesłano tylko część plików.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Ta operacja nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Nie można ustawić listy kontroli dostępu dla {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Nie można ustawić atrybutów dla {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Odmowa dostępu.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Uprawnienia do folderu zdalnego są niewystarczające.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Repozytorium kopii zapasowych zostało przeniesione.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Nie znaleziono polecenia rsync.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Zadanie kopii zapasowej jest już wykonywane.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Zadanie przywracania jest już wykonywane.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Wystąpił błąd serwera.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Nie znaleziono folderu kopii zapasowej na serwerze.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Serwer odrzucił ten adres IP.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Urządzenie lub zasób serwera jest zajęty.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Serwer jest wyłączony.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Ścieżka już istnieje na serwerze.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Serwer otrzymał nieprawidłową opcję.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Ścieżka serwera jest folderem.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Brak uprawnień na serwerze.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Za mało miejsca na serwerze.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Ścieżka serwera nie jest folderem.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Nie znaleziono ścieżki serwera.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Serwer jest w trybie offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Serwer jest używany.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Nie można ustawić atrybutów.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Ten typ folderu udostępnionego nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Folder udostępniony nie jest zamontowany.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Za mało miejsca.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Nie można przekazać klucza SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Bezpieczne połączenie zostało odrzucone.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Nie można zweryfikować certyfikatu.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Wystąpił błąd systemu.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Nie można uruchomić zadania.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Nazwa zadania jest już używana.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Test połączenia nie powiódł się.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Upłynął limit czasu operacji.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Wystąpiło zbyt wiele błędów.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Nie można połączyć się z usługą.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Nieznany moduł.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Uaktualnianie...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Usługa kopiowania woluminów w tle jest w nieprawidłowym stanie.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Magazyn kopii w tle jest pełny.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Nie znaleziono kopii w tle.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Usługa kopiowania woluminów w tle nie obsługuje tej operacji.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Wersja maszyny wirtualnej jest niezgodna.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Wystąpił nieznany błąd wewnętrzny. Skontaktuj się z pomocą techniczną Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Kolejka zadań nie działa.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Folder montowania {path} już istnieje.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Utworzono kopię zapasową ścieżki {path}.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Nie można utworzyć kopii zapasowej atrybutów {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Nie można utworzyć kopii zapasowej {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Pobrano ścieżkę {path}.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Przywrócono ścieżkę przywracania {path}.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Nie można przywrócić atrybutów {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Anulowano przywracanie {path}.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Nie można utworzyć ścieżki przywracania {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Ścieżka {path} została zastąpiona (ścieżka już istnieje).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Ścieżka {path} została pominięta (ścieżka już istnieje).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Pobieranie informacji o urządzeniu.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Nie można utworzyć zadania z powodu błędu wewnętrznego.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Nie można utworzyć zadania: osiągnięto limit przydziału w miejscu docelowym kopii zapasowej.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Nie można utworzyć zadania: w miejscu docelowym kopii zapasowej brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Nie można utworzyć zadania: folder udostępniony {share_name} nie istnieje.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Nie można utworzyć zadania: folder zawiera już dane kopii zapasowej.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Na urządzeniu {device_name} wystąpił błąd bazy danych.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Trwa uaktualnianie urządzenia {device_name}.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Nie można odczytać migawki. Sprawdź dyski urządzenia, aby wykluczyć błędy ścieżek dysku. (Kod błędu: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Nie można utworzyć pliku {path}. (Kod błędu: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Brak danych {path} na pozycji {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Ponawianie przywracania {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Nie można zapisać pliku {path}. (Kod błędu: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Nie można znaleźć migawki {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Pomyślnie utworzono migawkę {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Nie można utworzyć migawki {volume_name}. (Kod błędu: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Pomyślnie utworzono zestaw migawek {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Nie można utworzyć zestawu migawek {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Rozpoczynanie tworzenia zestawu migawek {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Rozpoczynanie tworzenia migawki {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Zadanie kopii zapasowej {task} zostało wyzwolone przez zdarzenie.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Pomyślnie przekazano informacje o urządzeniu.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Nie można przekazać informacji o urządzeniu.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Rozpoczynanie przekazywania informacji o urządzeniu.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Pomyślnie odczytano i przekazano zawartość woluminu {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Nie można odczytać i przekazać zawartości woluminu {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Rozpoczynanie odczytu i przekazywania zawartości woluminu {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Nie można otworzyć obrazu kopii zapasowej.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Dane w miejscu docelowym kopii zapasowej są uszkodzone. Usuń ręcznie zadania z miejsca docelowego.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Dane {path} w miejscu docelowym kopii zapasowej są uszkodzone.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Wystąpił nieoczekiwany błąd podczas uzyskiwania dostępu do plików w miejscu docelowym kopii zapasowej.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Niewystarczające uprawnienia dostępu do niektórych podfolderów lub plików w docelowym folderze udostępnionym.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Osiągnięto limit przydziału na woluminie systemowym serwera kopii zapasowych.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Na woluminie systemowym serwera kopii zapasowych brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Brak bazy danych miejsca docelowego kopii zapasowej.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Brak folderu docelowego kopii zapasowej.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Brak folderu docelowego kopii zapasowej {path}.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Brak folderu wersji w miejscu docelowym kopii zapasowej.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Miejsce docelowe kopii zapasowej znajduje się w systemie plików tylko do odczytu.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Brak miejsca docelowego kopii zapasowej.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Wystąpił błąd dysku wirtualnego.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Ponawianie operacji na dysku wirtualnym.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Nie można ponownie powiązać: dane są uszkodzone.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Nie można ponownie powiązać: za mało miejsca.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Nie można ponownie powiązać: odmowa dostępu.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Nie można ponownie powiązać miejsca docelowego kopii zapasowej {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Ponownie powiązano miejsce docelowe kopii zapasowej {share_name}.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Usunięto serwer {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Nie można usunąć serwera {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Rozpoczynanie usuwania serwera {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Nie można usunąć maszyny wirtualnej {vm} z zadania {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Usunięto maszynę wirtualną {vm} z zadania {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Rozpoczynanie usuwania maszyny wirtualnej {vm} z zadania {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Zadanie przywracania {task} zostało anulowane.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Zadanie przywracania {task} powoduje konflikt z innym zadaniem.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Zadanie przywracania {task} nie powiodło się.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Zadanie przywracania {task} zostało ukończone.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Zadanie przywracania {task} zostało ukończone częściowo.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Rozpoczęto zadanie przywracania {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Nie znaleziono zadania przywracania {task}.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Nie znaleziono wersji zadania przywracania {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Zadanie przywracania {task} zostało ukończone z ostrzeżeniami.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Nie można usunąć wersji: wersja jest właśnie usuwana.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Nie można usunąć wersji: wersja jest właśnie przywracana.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Nie można usunąć wersji: operacja jest niedozwolona.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Nie można usunąć wersji z powodu nieznanego błędu.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Usunięto folder udostępniony {share_name}.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Zmieniono ścieżkę folderu udostępnionego {share_name}.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Zmieniono nazwę folderu udostępnionego {share_name} na {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Dane są uszkodzone.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Magazyn jest zajęty.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Utworzono magazyn {share_name}.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Usunięto magazyn {share_name}.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Trwa wykonywanie innej kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Zadanie kopii zapasowej {task} powoduje konflikt z innym zadaniem.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Zadanie kopii zapasowej {task} zostało anulowane.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Anulowano przekazywanie danych z pamięci podręcznej dla zadania {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Zadanie kopii zapasowej {task} zostało anulowane, ponieważ urządzenie jest w trybie offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Utworzono zadanie kopii zapasowej {task}.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Deduplikacja zadania {task} została anulowana.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Deduplikacja zadania {task} nie powiodła się.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Deduplikacja zadania {task} została ukończona.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Deduplikacja zadania {task} została ukończona częściowo.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Rozpoczęto deduplikację zadania {task}.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Zadanie {task} jest właśnie usuwane.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Nie można usunąć danych kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Zadanie kopii zapasowej {task} nie powiodło się.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Nie można wyeksportować ustawień zadania {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Zadanie kopii zapasowej {task} zostało ukończone.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Uruchomienie zadania {task} jest niedozwolone.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Uruchomienie zadania {task} jest niedozwolone podczas jego kopiowania.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Zadanie kopii zapasowej {task} zostało ukończone częściowo.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Zadanie kopii zapasowej {task} zostało wstrzymane.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Zadanie kopii zapasowej {task} zostało wstrzymane przez okno kopii zapasowej.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Usunięto zadanie kopii zapasowej {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Zadanie kopii zapasowej {task} zostało wznowione.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Rozpoczęto zadanie kopii zapasowej {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Zadanie kopii zapasowej {task} zostało uruchomione przez zdarzenie.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Nie można usunąć miejsca docelowego kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Usunięto miejsce docelowe kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Rozpoczynanie usuwania miejsca docelowego kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Trwa weryfikacja zadania {task}.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Nie można usunąć wersji zadania {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Usunięto wersję zadania {task}.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Rozpoczynanie usuwania wersji zadania {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Zadanie {task} zostało przywrócone do wcześniejszej wersji.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Przeprowadzono rotację starych wersji zadania {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Zadanie kopii zapasowej {task} zostało ukończone z ostrzeżeniami.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Utworzono szablon {template}.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Zmieniono szablon {template}.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Zmieniono nazwę szablonu {template} na {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Usunięto szablon {template}.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Wystąpił nieznany błąd wewnętrzny.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Biblioteka dysków wirtualnych nie obsługuje kompresji.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Biblioteka dysków wirtualnych nie obsługuje szyfrowania.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Nie można aktywować kodeka wideo dla zadania {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Weryfikacja kopii zapasowej zadania {task} została anulowana.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Nie można wykonać zrzutów ekranu urządzenia {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Nie można nagrać wideo na żywo dla zadania {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Weryfikacja kopii zapasowej nie jest obsługiwana dla zadania {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Weryfikacja kopii zapasowej zadania {task} nie powiodła się.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Nie można przetestować dostępności plików kopii zapasowej urządzenia {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Weryfikacja kopii zapasowej zadania {task} została ukończona częściowo.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Zrzut ekranu urządzenia {device_name} jest gotowy.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Rozpoczęto weryfikację kopii zapasowej zadania {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Weryfikacja kopii zapasowej zadania {task} została ukończona.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>W Pemberlin nie istnieje żaden klaster. Najpierw utwórz klaster, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>W Pemberlin nie ma woluminu o tej samej nazwie dla zadania {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin wymaga uaktualnienia.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Uwierzytelnianie na serwerze {server} nie powiodło się.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Anulowano tworzenie kopii zapasowej maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>W magazynie danych maszyny wirtualnej {vm} brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Tworzenie kopii zapasowej dysku {disk} maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Tworzenie kopii zapasowej maszyny wirtualnej {vm} nie powiodło się.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Ukończono tworzenie kopii zapasowej maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Tworzenie kopii zapasowej ustawień maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Rozpoczęto tworzenie kopii zapasowej maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Anulowano weryfikację maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Weryfikacja maszyny wirtualnej {vm} nie powiodła się.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Ukończono weryfikację maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Rozpoczęto weryfikację maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Włączono śledzenie zmienionych bloków dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Nie można włączyć śledzenia zmienionych bloków dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Nie można połączyć się z {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Zostanie utworzona pełna kopia zapasowa maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Nie znaleziono maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Uruchamianie skryptu po migawce na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skrypt po migawce nie powiódł się na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skrypt po migawce nie powiódł się na maszynie wirtualnej {vm}; błąd zostanie zignorowany.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Uruchamianie skryptu przed migawką na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skrypt przed migawką nie powiódł się na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skrypt przed migawką nie powiódł się na maszynie wirtualnej {vm}; błąd zostanie zignorowany.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Skrypt nie powiódł się na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Skrypt na maszynie wirtualnej {vm} nie zwrócił wyniku.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Bez narzędzi gościa nie można uruchamiać skryptów na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Skrypty są niedozwolone na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Nie znaleziono ścieżki skryptu na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Nie można przekazać skryptu na maszynę wirtualną {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Odcisk palca certyfikatu {server} nie jest zgodny.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Zadanie migracji {task} zostało anulowane.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Zadanie migracji {task} nie powiodło się.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Zadanie migracji {task} zostało ukończone.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Zadanie migracji {task} zostało ukończone częściowo.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Rozpoczęto zadanie migracji {task}.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Rozpoczęto zadanie migracji {task} dla kilku maszyn wirtualnych.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Anulowano migrację maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Migracja maszyny wirtualnej {vm} nie powiodła się.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Ukończono migrację maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Rozpoczęto migrację maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Zadanie migracji {task} zostało ukończone z ostrzeżeniami.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>Usunięto host vSphere {server}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Anulowano przywracanie maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Upłynął limit czasu tworzenia dysku dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Tworzenie folderu udostępnionego do przywrócenia maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Przywracanie dysku {disk} maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Przywracanie maszyny wirtualnej {vm} nie powiodło się.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Przesyłanie plików maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Ukończono przywracanie maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>W systemie gościa maszyny wirtualnej {vm} brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Ładowanie rekordów maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Nie można zamontować folderu udostępnionego dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Usługa udostępniania plików dla maszyny wirtualnej {vm} nie powiodła się.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>System operacyjny maszyny wirtualnej {vm} nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Przywracanie ustawień maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Rozpoczęto przywracanie maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Przywracanie maszyny wirtualnej {vm} oczekuje na zatrzymanie migracji.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Tworzenie magazynu danych dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Tworzenie folderu dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Włączanie maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Rejestrowanie maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Usuwanie powodującej konflikt maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Nie można wysłać żądania do {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Pominięto nieobsługiwane dyski maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Nieobsługiwane dyski maszyny wirtualnej {vm} zostaną pominięte.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Pominięto nieobsługiwany dysk {disk} maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Nieobsługiwany dysk {disk} maszyny wirtualnej {vm} zostanie pominięty.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Usunięto migawkę maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Nie można usunąć migawki maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Utworzono migawkę maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Nie można utworzyć migawki maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Szybkość transferu maszyny wirtualnej {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Nie można połączyć się z {server} przez SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Utworzono zadanie {task} dla maszyn wirtualnych.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Zadanie {task} dla maszyn wirtualnych zostało ukończone częściowo.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Usunięto zadanie {task} dla maszyn wirtualnych.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Ukończono transfer maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Wybrano tryb transferu {mode} dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Nie można wybrać trybu transferu dla maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Rozpoczęto transfer maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Nie można rozpocząć transferu maszyny wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin zwrócił błąd.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Nie można wyłączyć maszyny wirtualnej w Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Nie można włączyć maszyny wirtualnej w Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Nie można włączyć maszyny wirtualnej na wybranym hoście Pemberlin.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Narzędzia gościa nie są zainstalowane na maszynie wirtualnej {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Włącz przechowywanie kopii zapasowych</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Przechowuj najnowszą wersję z każdego dnia przez</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Przechowuj wersje według dni, tygodni, miesięcy i lat</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mies.</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Przechowuj najnowszą wersję z każdego miesiąca przez</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Wersje objęte więcej niż jedną regułą są przechowywane tylko raz.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tyg.</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Przechowuj najnowszą wersję z każdego tygodnia przez</translation>
    </message>
    <message>
        <source>years</source>
        <translation>lat</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Przechowuj najnowszą wersję z każdego roku przez</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Przechowuj wszystkie wersje przez</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Przechowuj wersje zgodnie z poniższymi regułami</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Zastosuj zasady przechowywania</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Przechowuj wszystkie wersje</translation>
    </message>
</context>
</TS>
