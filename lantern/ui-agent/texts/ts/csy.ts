<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Zkusit znovu připojit</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Upravit připojení</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Zobrazit stav zálohování</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Tato aplikace je již otevřena jiným uživatelem.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Portál obnovení</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Změnit typ zálohování</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Agent Harbrix zálohuje toto zařízení na zálohovací server.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Cíl zálohování</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Typ zdroje zálohování</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Zálohování celého systému (bare-metal)</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Vlastní svazek %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Zálohování systémových svazků</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Systémové svazky</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Typ zálohování</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fyzický server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Po odhlášení bude připojení z tohoto zařízení přerušeno. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Zavřením této aplikace se služba warden nezastaví. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Chcete-li pokračovat, zadejte uživatelské jméno a heslo správce.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Chcete-li pokračovat, přihlaste se svým účtem</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Poslední zálohování:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Další zálohování:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Žádný plán zálohování</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Nejprve se přihlaste do Orla a nastavte dvoustupňové ověření.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Zadejte 6místný ověřovací kód</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Skupiny s oprávněním k obnovení </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Uživatelé s oprávněním k obnovení</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Zpracování...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Nedávné aktivity</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Zásady uchovávání</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informace o serveru</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Zálohování...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Chyba </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neúspěšné</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Nečinné</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Částečně dokončeno</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Obnovování... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Pořizování snímku...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Službu warden se nepodařilo upgradovat. Požádejte o pomoc technickou podporu Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Probíhá upgrade databáze služby warden. Pokud chcete, aby se agent po upgradu automaticky spustil, nechte toto okno otevřené.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Připojování k serveru... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Zde se připojte k zálohovacímu serveru</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Vítá vás průvodce agenta Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Po potvrzení bude vytvořena vaše úloha zálohování</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Upravit typ zálohování</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ověření se nezdařilo.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Nelze načíst informace o serveru. Kontaktujte technickou podporu Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Připojení k jinému serveru není povoleno. Chcete-li přejít na jiný server, nejprve se odhlaste.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Chyba internetu. Zkontrolujte připojení k internetu. Pokud problém přetrvává, požádejte správce o kontrolu připojení serveru k internetu.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Úlohu se nepodařilo vytvořit. Cíl může být zašifrovaný nebo není na svazku Btrfs. Požádejte o pomoc správce.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Úlohu nelze vytvořit kvůli neočekávané chybě. Kontaktujte technickou podporu Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Úlohu se nepodařilo vytvořit. Cíl neexistuje. Požádejte o pomoc správce.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Toto zařízení bylo ze serveru odebráno. Pro další pomoc kontaktujte správce.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Změna zálohovacího serveru není povolena.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Disk na serveru je plný. Požádejte správce o vyřešení tohoto problému.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Připojení se nepodařilo upravit.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Nemáte oprávnění používat tuto službu. (Důvod: %1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Zadaný ověřovací kód je nesprávný. Zkontrolujte zadané údaje a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Nepovolená IP adresa.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Z této IP adresy není připojení povoleno. Zadejte platnou IP adresu.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Tato IP adresa byla zablokována, protože dosáhla maximálního povoleného počtu neúspěšných pokusů o přihlášení v určitém časovém období. Kontaktujte správce systému.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>V cíli zálohování bylo dosaženo kvóty.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>V cíli zálohování došlo volné místo.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Službu nelze normálně aktivovat. Restartujte zařízení a zkuste to znovu. Pokud problém přetrvává, kontaktujte technickou podporu Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Vyčerpali jste svou kvótu kapacity. Požádejte správce o další místo.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Nelze se připojit k doméně nebo serveru LDAP. Ujistěte se, že doména nebo server LDAP jsou zapnuté.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Doména nebo server LDAP jsou vypnuté.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Úlohu nelze vytvořit, protože složka již obsahuje zálohovaná data. Nejprve složku znovu propojte.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Neznámá chyba. Kontaktujte technickou podporu Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Váš účet byl zakázán.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Váš účet byl zakázán. Kontaktujte správce.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Je vyžadováno oprávnění k přihlášení. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Uživatel nebyl nalezen.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Zadané uživatelské jméno bylo změněno. Aktuální uživatelské jméno vám sdělí správce.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Zadané uživatelské jméno nebo heslo je nesprávné. Zkontrolujte zadané údaje a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Verze balíčku na serveru je starší. Aktualizujte balíček na serveru nebo požádejte o pomoc technickou podporu Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Aktuální verze agenta je starší. Aktualizujte agenta.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Připojeno k serveru %1 pomocí účtu %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Agenta se nepodařilo aktualizovat.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>Aplikace %1 je spuštěna.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Povolit ověřování na proxy serveru</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP serveru</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ruční nastavení</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy serveru</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automaticky rozpoznat</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Nastavení proxy serveru</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Upravit připojení</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Server {server} byl přidán.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>Hostitel vSphere {server} byl přidán.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Rychlost přenosu zařízení {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Rychlost deduplikace úlohy {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Šablona {template} byla použita na zařízení {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Zařízení {device_name} bylo připojeno.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Deduplikace zařízení {device_name} byla zrušena.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Deduplikace zařízení {device_name} se nezdařila.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Deduplikace zařízení {device_name} byla zahájena.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Deduplikace zařízení {device_name} byla dokončena.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Virtuální počítač zařízení {device_name} byl exportován.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Zařízení {device_name} bylo odhlášeno.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Zařízení {device_name} nebylo nalezeno.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Zařízení {device_name} je offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Zařízení {device_name} bylo otevřeno v Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>PC {device_name} je offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Zařízení {device_name} bylo odebráno.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Probíhá jiná úloha zálohování.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Probíhá jiná úloha obnovení.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Ověření pomocí klíče SSH se nezdařilo.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Připojení bylo přerušeno.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Připojení bylo odmítnuto.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Název hostitele nelze přeložit.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Došlo k chybě databáze.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Úložiště záloh chybí.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Upgrade se nezdařil.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Kvóta nestačí.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Soubor se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Seznam řízení přístupu se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Atributy souboru se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Soubor se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Obsah složky se nepodařilo vypsat.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Název souboru je příliš dlouhý.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Tento typ souboru není podporován.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Složka je neplatná.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Chybí oprávnění k přístupu ke složce.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Oprávnění ke složce jsou nedostatečná.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Tento typ složky není podporován.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Složka se používá.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>Klíč SSH je neplatný.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>Klíč SSH je neplatný nebo chybí jeho heslová fráze.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializace...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Došlo k chybě vstupu/výstupu.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Došlo k chybě internetu.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Operace byla přerušena.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Hodnota je neplatná.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Účet je neplatný.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Svazek je neplatný.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Moduly se nepodařilo vypsat.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Místní složka záloh nebyla nalezena.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Místní cesta již existuje.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Místní cesta je složka.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Chybí oprávnění k přístupu k místní cestě.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Nedostatek místního prostoru.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Místní cesta není složka.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Místní cesta nebyla nalezena.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Neexistuje žádná trasa k hostiteli.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Není k dispozici žádná verze.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Nebyl vybrán žádný klíč SSH.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Seznamy řízení přístupu nejsou podporovány.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Rozšířené atributy nejsou podporovány.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Úloha {task} byla vytvořena.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Složka záloh úlohy {task} byla změněna.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Nastavení šířky pásma úlohy {task} bylo změněno.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Úloha {task} byla přejmenována na {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Plán úlohy {task} byl vypnut.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Plán úlohy {task} byl zapnut.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Úloha {task} byla odebrána.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Byla přenesena pouze část souborů.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Tato operace není podporována.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Heslo je nesprávné.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Seznam řízení přístupu pro položku {path} se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Atributy pro položku {path} se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Přístup byl odepřen.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Oprávnění ke vzdálené složce jsou nedostatečná.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Úložiště záloh bylo přesunuto.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Příkaz rsync nebyl nalezen.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Úloha zálohování již probíhá.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Úloha obnovení již probíhá.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Došlo k chybě serveru.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Složka záloh na serveru nebyla nalezena.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Server odmítl tuto IP adresu.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Zařízení nebo prostředek serveru je zaneprázdněn.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Server je zakázán.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Cesta na serveru již existuje.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Server obdržel neplatnou možnost.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Cesta na serveru je složka.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Chybí oprávnění na serveru.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Na serveru není dostatek místa.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Cesta na serveru není složka.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Cesta na serveru nebyla nalezena.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Server je offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Server se používá.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Atributy se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Tento typ sdílené složky není podporován.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Sdílená složka není připojena.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Nedostatek místa.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Klíč SSH se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Zabezpečené připojení bylo odmítnuto.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Certifikát nelze ověřit.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Došlo k systémové chybě.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Úlohu se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Název úlohy se již používá.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Test připojení se nezdařil.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Vypršel časový limit operace.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Došlo k příliš mnoha chybám.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Nelze se připojit ke službě.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Došlo k neznámé chybě.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Neznámý modul.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Probíhá upgrade...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Služba stínové kopie je v chybném stavu.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Úložiště stínových kopií je plné.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Stínová kopie nebyla nalezena.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Služba stínové kopie tuto operaci nepodporuje.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Verze virtuálního počítače není kompatibilní.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Došlo k neznámé vnitřní chybě. Kontaktujte technickou podporu Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Fronta úloh není spuštěna.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Složka pro připojení {path} již existuje.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Cesta {path} byla zálohována.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Atributy položky {path} se nepodařilo zálohovat.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Položku {path} se nepodařilo zálohovat.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Cesta {path} byla stažena.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Cesta obnovení {path} byla obnovena.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Atributy položky {path} se nepodařilo obnovit.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Obnovení položky {path} bylo zrušeno.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Cestu obnovení {path} se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Cesta {path} byla přepsána (cesta již existuje).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Cesta {path} byla přeskočena (cesta již existuje).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Načítání informací o zařízení.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Úlohu se nepodařilo vytvořit kvůli vnitřní chybě.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Úlohu se nepodařilo vytvořit: v cíli zálohování bylo dosaženo kvóty.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Úlohu se nepodařilo vytvořit: v cíli zálohování došlo volné místo.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Úlohu se nepodařilo vytvořit: sdílená složka {share_name} neexistuje.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Úlohu se nepodařilo vytvořit: složka již obsahuje zálohovaná data.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Na zařízení {device_name} došlo k chybě databáze.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Probíhá upgrade zařízení {device_name}.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Snímek se nepodařilo přečíst. Zkontrolujte disky zařízení, abyste vyloučili chybu stopy. (Kód chyby: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Soubor {path} se nepodařilo vytvořit. (Kód chyby: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Data položky {path} chybí na posunu {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Opakování obnovení položky {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Soubor {path} se nepodařilo zapsat. (Kód chyby: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Snímek svazku {volume_name} nebyl nalezen.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Snímek svazku {volume_name} byl úspěšně pořízen.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Snímek svazku {volume_name} se nepodařilo pořídit. (Kód chyby: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Sada snímků svazku {volume_name} byla úspěšně pořízena.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Sadu snímků svazku {volume_name} se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Zahajuje se pořizování sady snímků svazku {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Zahajuje se pořizování snímku svazku {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Úloha zálohování {task} byla spuštěna událostí.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Informace o zařízení byly úspěšně nahrány.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Informace o zařízení se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Zahajuje se nahrávání informací o zařízení.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Obsah svazku {volume_name} byl úspěšně přečten a nahrán.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Obsah svazku {volume_name} se nepodařilo přečíst a nahrát.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Zahajuje se čtení a nahrávání obsahu svazku {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Obraz zálohy se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Data v cíli zálohování jsou poškozena. Odeberte úlohy z cíle ručně.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Data položky {path} v cíli zálohování jsou poškozena.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Při přístupu k souborům v cíli zálohování došlo k neočekávané chybě.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Nedostatečná oprávnění k přístupu k některým podsložkám nebo souborům v cílové sdílené složce.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Na systémovém svazku zálohovacího serveru bylo dosaženo kvóty.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Na systémovém svazku zálohovacího serveru došlo volné místo.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Databáze cíle zálohování chybí.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Cílová složka zálohování chybí.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Cílová složka zálohování {path} chybí.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Složka verzí v cíli zálohování chybí.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Cíl zálohování se nachází v systému souborů určeném jen pro čtení.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Cíl zálohování chybí.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Došlo k chybě virtuálního disku.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Operace s virtuálním diskem se opakuje.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Opětovné propojení se nezdařilo: data jsou poškozena.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Opětovné propojení se nezdařilo: nedostatek místa.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Opětovné propojení se nezdařilo: přístup byl odepřen.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Cíl zálohování {share_name} se nepodařilo znovu propojit.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Cíl zálohování {share_name} byl znovu propojen.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Server {server} byl odebrán.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Server {server} se nepodařilo odebrat.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Zahajuje se odebírání serveru {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Virtuální počítač {vm} se nepodařilo odebrat z úlohy {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Virtuální počítač {vm} byl odebrán z úlohy {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Zahajuje se odebírání virtuálního počítače {vm} z úlohy {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Úloha obnovení {task} byla zrušena.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Úloha obnovení {task} je v konfliktu s jinou úlohou.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Úloha obnovení {task} se nezdařila.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Úloha obnovení {task} byla dokončena.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Úloha obnovení {task} byla částečně dokončena.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Úloha obnovení {task} byla zahájena.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Úloha obnovení {task} nebyla nalezena.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Verze úlohy obnovení {task} nebyla nalezena.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Úloha obnovení {task} byla dokončena s upozorněními.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Verzi se nepodařilo odstranit: právě se odstraňuje.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Verzi se nepodařilo odstranit: právě se obnovuje.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Verzi se nepodařilo odstranit: operace není povolena.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Verzi se nepodařilo odstranit kvůli neznámé chybě.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Sdílená složka {share_name} byla odstraněna.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Cesta ke sdílené složce {share_name} byla změněna.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Sdílená složka {share_name} byla přejmenována na {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Data jsou poškozena.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Úložiště je zaneprázdněno.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Úložiště {share_name} bylo vytvořeno.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Úložiště {share_name} bylo odebráno.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Probíhá jiné zálohování úlohy {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Úloha zálohování {task} je v konfliktu s jinou úlohou.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Úloha zálohování {task} byla zrušena.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Nahrávání dat z mezipaměti pro úlohu {task} bylo zrušeno.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Úloha zálohování {task} byla zrušena, protože zařízení je offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Úloha zálohování {task} byla vytvořena.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Deduplikace úlohy {task} byla zrušena.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Deduplikace úlohy {task} se nezdařila.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Deduplikace úlohy {task} byla dokončena.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Deduplikace úlohy {task} byla částečně dokončena.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Deduplikace úlohy {task} byla zahájena.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Úloha {task} se právě odstraňuje.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Zálohovaná data úlohy {task} se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Úloha zálohování {task} se nezdařila.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Nastavení úlohy {task} se nepodařilo exportovat.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Úloha zálohování {task} byla dokončena.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Úlohu {task} není povoleno spustit.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Úlohu {task} není povoleno spustit, dokud se kopíruje.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Úloha zálohování {task} byla částečně dokončena.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Úloha zálohování {task} byla pozastavena.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Úloha zálohování {task} byla pozastavena oknem zálohování.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Úloha zálohování {task} byla odebrána.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Úloha zálohování {task} pokračuje.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Úloha zálohování {task} byla zahájena.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Úloha zálohování {task} byla spuštěna událostí.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Cíl zálohování úlohy {task} se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Cíl zálohování úlohy {task} byl odstraněn.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Zahajuje se odstraňování cíle zálohování úlohy {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Probíhá ověření úlohy {task}.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Verzi úlohy {task} se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Verze úlohy {task} byla odstraněna.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Zahajuje se odstraňování verze úlohy {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Úloha {task} byla vrácena na dřívější verzi.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Staré verze úlohy {task} byly rotovány.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Úloha zálohování {task} byla dokončena s upozorněními.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Šablona {template} byla vytvořena.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Šablona {template} byla změněna.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Šablona {template} byla přejmenována na {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Šablona {template} byla odebrána.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Došlo k neznámé vnitřní chybě.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Knihovna virtuálních disků nepodporuje kompresi.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Knihovna virtuálních disků nepodporuje šifrování.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Video kodek pro úlohu {task} se nepodařilo aktivovat.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Ověření zálohy úlohy {task} bylo zrušeno.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Snímky obrazovky zařízení {device_name} se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Živé video úlohy {task} se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Ověření zálohy není pro úlohu {task} podporováno.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Ověření zálohy úlohy {task} se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Dostupnost souborů zálohy zařízení {device_name} se nepodařilo otestovat.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Ověření zálohy úlohy {task} bylo částečně dokončeno.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Snímek obrazovky zařízení {device_name} je hotov.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Ověření zálohy úlohy {task} bylo zahájeno.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Ověření zálohy úlohy {task} bylo dokončeno.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>V Pemberlin neexistuje žádný cluster. Nejprve vytvořte cluster a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin nemá pro úlohu {task} žádný svazek se stejným názvem.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin není nainstalován.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin je nutné upgradovat.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Ověření u {server} se nezdařilo.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Zálohování virtuálního počítače {vm} bylo zrušeno.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>V úložišti dat virtuálního počítače {vm} došlo volné místo.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Zálohování disku {disk} virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Zálohování virtuálního počítače {vm} se nezdařilo.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Zálohování virtuálního počítače {vm} bylo dokončeno.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Zálohování nastavení virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Zálohování virtuálního počítače {vm} bylo zahájeno.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Ověření virtuálního počítače {vm} bylo zrušeno.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Ověření virtuálního počítače {vm} se nezdařilo.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Ověření virtuálního počítače {vm} bylo dokončeno.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Ověření virtuálního počítače {vm} bylo zahájeno.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Pro virtuální počítač {vm} bylo povoleno sledování změněných bloků.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Sledování změněných bloků pro virtuální počítač {vm} se nepodařilo povolit.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Připojení k {server} se nezdařilo.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Bude provedeno úplné zálohování virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Virtuální počítač {vm} nebyl nalezen.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Spouštění skriptu po pořízení snímku na virtuálním počítači {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skript po pořízení snímku na virtuálním počítači {vm} selhal.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skript po pořízení snímku na virtuálním počítači {vm} selhal; selhání je ignorováno.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Spouštění skriptu před pořízením snímku na virtuálním počítači {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skript před pořízením snímku na virtuálním počítači {vm} selhal.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skript před pořízením snímku na virtuálním počítači {vm} selhal; selhání je ignorováno.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Skript na virtuálním počítači {vm} selhal.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Skript na virtuálním počítači {vm} nevrátil žádný výsledek.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Bez nástrojů hosta nelze na virtuálním počítači {vm} spouštět skripty.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Skripty nejsou na virtuálním počítači {vm} povoleny.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Cesta ke skriptu nebyla na virtuálním počítači {vm} nalezena.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Skript se nepodařilo nahrát na virtuální počítač {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Kryptografický otisk certifikátu {server} se neshoduje.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Úloha migrace {task} byla zrušena.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Úloha migrace {task} se nezdařila.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Úloha migrace {task} byla dokončena.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Úloha migrace {task} byla částečně dokončena.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Úloha migrace {task} byla zahájena.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Úloha migrace {task} byla zahájena pro několik virtuálních počítačů.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Migrace virtuálního počítače {vm} byla zrušena.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Migrace virtuálního počítače {vm} se nezdařila.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Migrace virtuálního počítače {vm} byla dokončena.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Migrace virtuálního počítače {vm} byla zahájena.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Úloha migrace {task} byla dokončena s upozorněními.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>Hostitel vSphere {server} byl odebrán.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Obnovení virtuálního počítače {vm} bylo zrušeno.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Při vytváření disku pro virtuální počítač {vm} vypršel časový limit.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Vytváření sdílené složky pro obnovení virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Obnovování disku {disk} virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Obnovení virtuálního počítače {vm} se nezdařilo.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Přenos souborů virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Obnovení virtuálního počítače {vm} bylo dokončeno.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>V hostovaném systému virtuálního počítače {vm} došlo volné místo.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Načítání záznamů virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Sdílenou složku pro virtuální počítač {vm} se nepodařilo připojit.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Služba sdílení souborů pro virtuální počítač {vm} selhala.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Operační systém virtuálního počítače {vm} není podporován.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Obnovování nastavení virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Obnovení virtuálního počítače {vm} bylo zahájeno.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Obnovení virtuálního počítače {vm} čeká na zastavení migrace.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Vytváření úložiště dat pro virtuální počítač {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Vytváření složky pro virtuální počítač {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Zapínání virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrace virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Odebírání konfliktního virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Požadavek se nepodařilo odeslat na {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Nepodporované disky virtuálního počítače {vm} byly přeskočeny.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Nepodporované disky virtuálního počítače {vm} budou přeskočeny.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Nepodporovaný disk {disk} virtuálního počítače {vm} byl přeskočen.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Nepodporovaný disk {disk} virtuálního počítače {vm} bude přeskočen.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Snímek virtuálního počítače {vm} byl odebrán.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Snímek virtuálního počítače {vm} se nepodařilo odebrat.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Byl pořízen snímek virtuálního počítače {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Snímek virtuálního počítače {vm} se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Rychlost přenosu virtuálního počítače {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Připojení k {server} přes SSH se nezdařilo.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Úloha {task} pro virtuální počítače byla vytvořena.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Úloha {task} pro virtuální počítače byla částečně dokončena.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Úloha {task} pro virtuální počítače byla odebrána.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Přenos virtuálního počítače {vm} byl dokončen.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Pro virtuální počítač {vm} byl zvolen režim přenosu {mode}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Režim přenosu pro virtuální počítač {vm} se nepodařilo zvolit.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Přenos virtuálního počítače {vm} byl zahájen.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Přenos virtuálního počítače {vm} se nepodařilo zahájit.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin vrátil chybu.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Virtuální počítač v Pemberlin se nepodařilo vypnout.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Virtuální počítač v Pemberlin se nepodařilo zapnout.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Virtuální počítač na vybraném hostiteli Pemberlin se nepodařilo zapnout.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Na virtuálním počítači {vm} nejsou nainstalovány nástroje hosta.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Povolit uchovávání záloh</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dnů</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Uchovávat poslední verzi dne po dobu</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Uchovávat verze podle dne, týdne, měsíce a roku</translation>
    </message>
    <message>
        <source>months</source>
        <translation>měsíců</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Uchovávat poslední verzi měsíce po dobu</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Verze, na které se vztahuje více pravidel, se uchovávají pouze jednou.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>týdnů</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Uchovávat poslední verzi týdne po dobu</translation>
    </message>
    <message>
        <source>years</source>
        <translation>let</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Uchovávat poslední verzi roku po dobu</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Uchovávat všechny verze po dobu</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Uchovávat verze podle níže uvedených pravidel</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Použít zásady uchovávání</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Uchovávat všechny verze</translation>
    </message>
</context>
</TS>
