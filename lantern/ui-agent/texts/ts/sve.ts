<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Försök ansluta igen</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Redigera anslutning</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Visa säkerhetskopieringsstatus</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Programmet har redan öppnats av en annan användare.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Återställningsportal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Ändra typ av säkerhetskopiering</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix-agenten säkerhetskopierar den här enheten till säkerhetskopieringsservern.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradress</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Serveradress:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Mål för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Typ av källa för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare metal-säkerhetskopiering</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Anpassad volym %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Säkerhetskopiering av systemvolymer</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Systemvolymer</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Typ av säkerhetskopiering</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fysisk server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>När du loggar ut bryts anslutningen från den här enheten. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Om du stänger programmet stoppas inte warden-tjänsten. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Ange administratörens användarnamn och lösenord för att fortsätta.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Logga in med ditt konto för att fortsätta</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Senaste säkerhetskopiering:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Nästa säkerhetskopiering:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Inget schema för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Logga först in på Orla och konfigurera tvåstegsverifiering.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Ange en 6-siffrig verifieringskod</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupper med behörighet att återställa </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Användare med behörighet att återställa</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bearbetar...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Senaste aktiviteter</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Kvarhållningsprincip</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serverinformation</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Säkerhetskopierar...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Slutförd</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Fel </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Delvis slutförd</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Återställer... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Tar ögonblicksbild...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Det gick inte att uppgradera warden-tjänsten. Kontakta Velmarin teknisk support för hjälp.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Uppgraderar warden-databasen. Låt det här fönstret vara öppet om agenten ska startas automatiskt efter uppgraderingen.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Ansluter till servern... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Kopplar från...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Anslut till en säkerhetskopieringsserver här</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Välkommen till guiden för Velmarin Harbrix-agenten</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Säkerhetskopieringsaktiviteten skapas när du bekräftar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Redigera typ av säkerhetskopiering</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autentiseringen misslyckades.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Det gick inte att hämta serverinformation. Kontakta Velmarin teknisk support.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Det är inte tillåtet att ansluta till en annan server. Logga ut om du vill byta till en annan server.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internetfel. Kontrollera internetanslutningen. Om problemet kvarstår ber du administratören att kontrollera serverns internetanslutning.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Det gick inte att skapa aktiviteten. Målet kan vara krypterat eller inte ligga på en Btrfs-volym. Kontakta administratören för att få hjälp.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Aktiviteten kan inte skapas på grund av ett oväntat fel. Kontakta Velmarin teknisk support.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Det gick inte att skapa aktiviteten. Målet finns inte. Kontakta administratören för att få hjälp.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Den aktuella enheten har tagits bort från servern. Kontakta administratören för att få mer hjälp.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Det är inte tillåtet att byta säkerhetskopieringsserver.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Disken på servern är full. Kontakta administratören för att åtgärda problemet.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Det gick inte att redigera anslutningen.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Du har inte behörighet att använda den här tjänsten. (Orsak:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Verifieringskoden som du angav är felaktig. Kontrollera att du har angett rätt information och försök igen.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Ej auktoriserad IP-adress.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Den här IP-adressen har inte behörighet att ansluta. Ange en giltig IP-adress.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Den här IP-adressen har blockerats eftersom det högsta tillåtna antalet misslyckade inloggningsförsök inom en viss tidsperiod har nåtts. Kontakta systemadministratören.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Kvoten för säkerhetskopieringsmålet har nåtts.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Säkerhetskopieringsmålet har inget ledigt utrymme.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Tjänsten kan inte aktiveras normalt. Starta om enheten och försök igen. Om problemet kvarstår kontaktar du Velmarin teknisk support. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Du har förbrukat din lagringskvot. Kontakta administratören för att få mer utrymme.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Det går inte att ansluta till domänen eller LDAP-servern. Kontrollera att domänen eller LDAP-servern är igång.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Domänen eller LDAP-servern är avstängd.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Det går inte att skapa aktiviteten eftersom mappen redan innehåller säkerhetskopierade data. Länka om mappen först.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Okänt fel. Kontakta Velmarin teknisk support.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Ditt konto har inaktiverats.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Ditt konto har inaktiverats. Kontakta administratören.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Inloggningsbehörighet krävs. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Användaren hittades inte.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Användarnamnet som du angav har ändrats. Kontakta administratören för att få det senaste användarnamnet.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Användarnamnet eller lösenordet som du angav är felaktigt. Kontrollera att du har angett rätt information och försök igen.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Paketversionen på servern är äldre. Uppdatera paketet på servern eller kontakta Velmarin teknisk support för att få hjälp.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Agentens aktuella version är äldre. Uppdatera agenten.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Ansluten till servern %1 via kontot %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Det gick inte att uppdatera agenten.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 körs.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Aktivera proxyautentisering</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Serverns IP-adress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuell konfiguration</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Identifiera automatiskt</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Redigera anslutning</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Servern {server} har lagts till.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>vSphere-värden {server} har lagts till.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Överföringshastighet för enheten {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Dedupliceringshastighet för aktiviteten {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Mallen {template} har tillämpats på enheten {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Enheten {device_name} har anslutits.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Dedupliceringen för enheten {device_name} avbröts.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Dedupliceringen för enheten {device_name} misslyckades.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Dedupliceringen för enheten {device_name} har startat.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Dedupliceringen för enheten {device_name} har slutförts.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Den virtuella datorn för enheten {device_name} har exporterats.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Enheten {device_name} har loggats ut.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Enheten {device_name} hittades inte.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Enheten {device_name} är offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Enheten {device_name} har öppnats i Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>Datorn {device_name} är offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Enheten {device_name} har tagits bort.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>En annan säkerhetskopieringsaktivitet körs.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>En annan återställningsaktivitet körs.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Autentiseringen med SSH-nyckeln misslyckades.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Anslutningen avbröts.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Anslutningen nekades.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Det gick inte att matcha värdnamnet.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Ett databasfel uppstod.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Lagringsplatsen för säkerhetskopior saknas.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Uppgraderingen misslyckades.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Kvoten räcker inte.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Det gick inte att läsa filen.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Det gick inte att ange åtkomstkontrollistan.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Det gick inte att ange filattributen.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Det gick inte att skriva filen.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Det gick inte att visa mappens innehåll.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Filnamnet är för långt.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Filtypen stöds inte.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Mappen är ogiltig.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Behörighet saknas för åtkomst till mappen.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Mappbehörigheterna är otillräckliga.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Mapptypen stöds inte.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Mappen används.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH-nyckeln är ogiltig.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH-nyckeln är ogiltig eller så saknas dess lösenfras.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initierar...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Ett in-/utdatafel uppstod.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Ett internetfel uppstod.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Värdet är ogiltigt.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Kontot är ogiltigt.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Volymen är ogiltig.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Det gick inte att visa modulerna.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Den lokala mappen för säkerhetskopior hittades inte.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Den lokala sökvägen finns redan.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Den lokala sökvägen är en mapp.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Behörighet saknas för åtkomst till den lokala sökvägen.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Det finns inte tillräckligt med lokalt utrymme.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Den lokala sökvägen är inte en mapp.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Den lokala sökvägen hittades inte.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Det finns ingen väg till värden.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Ingen version är tillgänglig.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Ingen SSH-nyckel har valts.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Åtkomstkontrollistor stöds inte.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Utökade attribut stöds inte.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Aktiviteten {task} har skapats.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Säkerhetskopieringsmappen för aktiviteten {task} har ändrats.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Bandbreddsinställningen för aktiviteten {task} har ändrats.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Aktiviteten {task} har bytt namn till {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Schemat för aktiviteten {task} har inaktiverats.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Schemat för aktiviteten {task} har aktiverats.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Aktiviteten {task} har tagits bort.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Endast en del av filerna överfördes.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Åtgärden stöds inte.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Det gick inte att ange åtkomstkontrollistan för {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Det gick inte att ange attributen för {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Behörigheterna för fjärrmappen är otillräckliga.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Lagringsplatsen för säkerhetskopior har flyttats.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Kommandot rsync hittades inte.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>En säkerhetskopieringsaktivitet körs redan.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>En återställningsaktivitet körs redan.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Ett serverfel uppstod.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Säkerhetskopieringsmappen på servern hittades inte.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Servern nekade den här IP-adressen.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Serverns enhet eller resurs är upptagen.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Servern är inaktiverad.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Sökvägen finns redan på servern.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Servern tog emot ett ogiltigt alternativ.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Serversökvägen är en mapp.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Behörighet saknas på servern.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Det finns inte tillräckligt med utrymme på servern.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Serversökvägen är inte en mapp.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Serversökvägen hittades inte.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Servern är offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Servern används.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Det gick inte att ange attributen.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Typen av delad mapp stöds inte.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Den delade mappen är inte monterad.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Det finns inte tillräckligt med utrymme.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Det gick inte att ladda upp SSH-nyckeln.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Den säkra anslutningen nekades.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Det gick inte att verifiera certifikatet.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ett systemfel uppstod.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Det gick inte att köra aktiviteten.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Aktivitetsnamnet används redan.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Anslutningstestet misslyckades.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Tidsgränsen för åtgärden överskreds.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>För många fel uppstod.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Det går inte att ansluta till tjänsten.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ett okänt fel uppstod.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Okänd modul.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Uppgraderar...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Tjänsten Volymskuggkopiering är i ett felaktigt tillstånd.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Lagringsutrymmet för skuggkopior är fullt.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Skuggkopian hittades inte.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Tjänsten Volymskuggkopiering stöder inte den här åtgärden.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Den virtuella datorns version är inte kompatibel.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Ett okänt internt fel uppstod. Kontakta Velmarin teknisk support.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Jobbkön körs inte.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Monteringsmappen {path} finns redan.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Sökvägen {path} har säkerhetskopierats.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Det gick inte att säkerhetskopiera attributen för {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Det gick inte att säkerhetskopiera {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Sökvägen {path} har laddats ned.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Återställningssökvägen {path} har återställts.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Det gick inte att återställa attributen för {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Återställningen av {path} avbröts.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Det gick inte att skapa återställningssökvägen {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Sökvägen {path} skrevs över (sökvägen finns redan).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Sökvägen {path} hoppades över (sökvägen finns redan).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Hämtar enhetsinformation.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Det gick inte att skapa aktiviteten på grund av ett internt fel.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Det gick inte att skapa aktiviteten: kvoten för säkerhetskopieringsmålet har nåtts.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Det gick inte att skapa aktiviteten: säkerhetskopieringsmålet har inget ledigt utrymme.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Det gick inte att skapa aktiviteten: den delade mappen {share_name} finns inte.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Det gick inte att skapa aktiviteten: mappen innehåller redan säkerhetskopierade data.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Ett databasfel uppstod på enheten {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Enheten {device_name} uppgraderas.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Det gick inte att läsa ögonblicksbilden. Kontrollera enhetens diskar för att utesluta spårfel. (Felkod: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Det gick inte att skapa filen {path}. (Felkod: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Data för {path} saknas vid förskjutningen {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Försöker återställa {path} igen.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Det gick inte att skriva filen {path}. (Felkod: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Det gick inte att hitta ögonblicksbilden av {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Ögonblicksbilden av {volume_name} har tagits.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Det gick inte att ta en ögonblicksbild av {volume_name}. (Felkod: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Ögonblicksbildsuppsättningen för {volume_name} har tagits.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Det gick inte att ta ögonblicksbildsuppsättningen för {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Börjar ta en ögonblicksbildsuppsättning för {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Börjar ta en ögonblicksbild av {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} utlöstes av en händelse.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Enhetsinformationen har laddats upp.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Det gick inte att ladda upp enhetsinformationen.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Börjar ladda upp enhetsinformation.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Volyminnehållet i {volume_name} har lästs och laddats upp.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Det gick inte att läsa och ladda upp volyminnehållet i {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Börjar läsa och ladda upp volyminnehållet i {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Det gick inte att öppna säkerhetskopians avbildning.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Data på säkerhetskopieringsmålet är skadade. Ta bort aktiviteterna från målet manuellt.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Data för {path} på säkerhetskopieringsmålet är skadade.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Ett oväntat fel uppstod vid åtkomst till filer på säkerhetskopieringsmålet.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Otillräcklig behörighet för åtkomst till vissa undermappar eller filer i den delade målmappen.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Kvoten för säkerhetskopieringsserverns systemvolym har nåtts.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Säkerhetskopieringsserverns systemvolym har inget ledigt utrymme.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Databasen för säkerhetskopieringsmålet saknas.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Målmappen för säkerhetskopieringen saknas.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Målmappen för säkerhetskopieringen {path} saknas.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Versionsmappen på säkerhetskopieringsmålet saknas.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Säkerhetskopieringsmålet finns i ett skrivskyddat filsystem.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Säkerhetskopieringsmålet saknas.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Ett fel uppstod på en virtuell disk.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>En åtgärd på en virtuell disk görs om.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Det gick inte att länka om: data är skadade.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Det gick inte att länka om: det finns inte tillräckligt med utrymme.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Det gick inte att länka om: åtkomst nekad.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Det gick inte att länka om säkerhetskopieringsmålet {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Säkerhetskopieringsmålet {share_name} har länkats om.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Servern {server} har tagits bort.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Det gick inte att ta bort servern {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Börjar ta bort servern {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Det gick inte att ta bort den virtuella datorn {vm} från aktiviteten {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Den virtuella datorn {vm} har tagits bort från aktiviteten {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Börjar ta bort den virtuella datorn {vm} från aktiviteten {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Återställningsaktiviteten {task} avbröts.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Återställningsaktiviteten {task} står i konflikt med en annan aktivitet.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Återställningsaktiviteten {task} misslyckades.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Återställningsaktiviteten {task} har slutförts.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Återställningsaktiviteten {task} har slutförts delvis.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Återställningsaktiviteten {task} har startat.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Återställningsaktiviteten {task} hittades inte.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Versionen av återställningsaktiviteten {task} hittades inte.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Återställningsaktiviteten {task} har slutförts med varningar.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Det gick inte att ta bort versionen: den håller på att tas bort.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Det gick inte att ta bort versionen: den håller på att återställas.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Det gick inte att ta bort versionen: åtgärden är inte tillåten.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Det gick inte att ta bort versionen på grund av ett okänt fel.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Den delade mappen {share_name} har tagits bort.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Sökvägen för den delade mappen {share_name} har ändrats.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Den delade mappen {share_name} har bytt namn till {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Data är skadade.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Lagringen är upptagen.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Lagringen {share_name} har skapats.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Lagringen {share_name} har tagits bort.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>En annan säkerhetskopiering av aktiviteten {task} körs.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} står i konflikt med en annan aktivitet.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} avbröts.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Uppladdningen av cachelagrade data för aktiviteten {task} avbröts.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} avbröts eftersom enheten är offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har skapats.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Dedupliceringen för aktiviteten {task} avbröts.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Dedupliceringen för aktiviteten {task} misslyckades.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Dedupliceringen för aktiviteten {task} har slutförts.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Dedupliceringen för aktiviteten {task} har slutförts delvis.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Dedupliceringen för aktiviteten {task} har startat.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Aktiviteten {task} håller på att tas bort.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Det gick inte att ta bort säkerhetskopierade data för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} misslyckades.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Det gick inte att exportera inställningarna för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har slutförts.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Aktiviteten {task} får inte köras.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Aktiviteten {task} får inte köras medan den kopieras.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har slutförts delvis.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har pausats.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har pausats av säkerhetskopieringsfönstret.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har tagits bort.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har återupptagits.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har startat.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} startades av en händelse.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Det gick inte att ta bort säkerhetskopieringsmålet för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Säkerhetskopieringsmålet för aktiviteten {task} har tagits bort.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Börjar ta bort säkerhetskopieringsmålet för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>En verifiering av aktiviteten {task} körs.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Det gick inte att ta bort en version av aktiviteten {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>En version av aktiviteten {task} har tagits bort.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Börjar ta bort en version av aktiviteten {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Aktiviteten {task} har rullats tillbaka till en tidigare version.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Gamla versioner av aktiviteten {task} har roterats.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Säkerhetskopieringsaktiviteten {task} har slutförts med varningar.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Mallen {template} har skapats.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Mallen {template} har ändrats.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Mallen {template} har bytt namn till {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Mallen {template} har tagits bort.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ett okänt internt fel uppstod.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Biblioteket för virtuella diskar stöder inte komprimering.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Biblioteket för virtuella diskar stöder inte kryptering.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Det gick inte att aktivera videocodec för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Verifieringen av säkerhetskopian för aktiviteten {task} avbröts.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Det gick inte att ta skärmbilder för enheten {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Det gick inte att spela in livevideo för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Verifiering av säkerhetskopian stöds inte för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Verifieringen av säkerhetskopian för aktiviteten {task} misslyckades.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Det gick inte att testa tillgängligheten för säkerhetskopians filer för enheten {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Verifieringen av säkerhetskopian för aktiviteten {task} har slutförts delvis.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Skärmbilden för enheten {device_name} är klar.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Verifieringen av säkerhetskopian för aktiviteten {task} har startat.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Verifieringen av säkerhetskopian för aktiviteten {task} har slutförts.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Det finns inget kluster i Pemberlin. Skapa först ett kluster och försök sedan igen.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin har ingen volym med samma namn för aktiviteten {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin är inte installerat.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin måste uppgraderas.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Autentiseringen mot {server} misslyckades.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Säkerhetskopieringen av den virtuella datorn {vm} avbröts.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>Datalagret för den virtuella datorn {vm} har inget ledigt utrymme.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Säkerhetskopierar disken {disk} på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Säkerhetskopieringen av den virtuella datorn {vm} misslyckades.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Säkerhetskopieringen av den virtuella datorn {vm} har slutförts.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Säkerhetskopierar inställningarna för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Säkerhetskopieringen av den virtuella datorn {vm} har startat.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Verifieringen av den virtuella datorn {vm} avbröts.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Verifieringen av den virtuella datorn {vm} misslyckades.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Verifieringen av den virtuella datorn {vm} har slutförts.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Verifieringen av den virtuella datorn {vm} har startat.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Spårning av ändrade block har aktiverats för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Det gick inte att aktivera spårning av ändrade block för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Det gick inte att ansluta till {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>En fullständig säkerhetskopia av den virtuella datorn {vm} kommer att tas.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Den virtuella datorn {vm} hittades inte.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Kör skriptet efter ögonblicksbild på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skriptet efter ögonblicksbild misslyckades på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skriptet efter ögonblicksbild misslyckades på den virtuella datorn {vm}. Felet ignoreras.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Kör skriptet före ögonblicksbild på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skriptet före ögonblicksbild misslyckades på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skriptet före ögonblicksbild misslyckades på den virtuella datorn {vm}. Felet ignoreras.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Ett skript misslyckades på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Ett skript på den virtuella datorn {vm} returnerade inget resultat.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Skript kan inte köras på den virtuella datorn {vm} utan gästverktygen.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Skript är inte tillåtna på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Skriptsökvägen hittades inte på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Det gick inte att ladda upp skriptet till den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Certifikatets tumavtryck för {server} stämmer inte.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Migreringsaktiviteten {task} avbröts.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Migreringsaktiviteten {task} misslyckades.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Migreringsaktiviteten {task} har slutförts.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Migreringsaktiviteten {task} har slutförts delvis.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Migreringsaktiviteten {task} har startat.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Migreringsaktiviteten {task} har startat för flera virtuella datorer.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Migreringen av den virtuella datorn {vm} avbröts.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Migreringen av den virtuella datorn {vm} misslyckades.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Migreringen av den virtuella datorn {vm} har slutförts.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Migreringen av den virtuella datorn {vm} har startat.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Migreringsaktiviteten {task} har slutförts med varningar.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>vSphere-värden {server} har tagits bort.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Återställningen av den virtuella datorn {vm} avbröts.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Tidsgränsen överskreds när en disk skulle skapas för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Skapar den delade mappen för återställning av den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Återställer disken {disk} på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Återställningen av den virtuella datorn {vm} misslyckades.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Överför filer för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Återställningen av den virtuella datorn {vm} har slutförts.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Gästsystemet på den virtuella datorn {vm} har inget ledigt utrymme.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Läser in posterna för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Det gick inte att montera den delade mappen för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Fildelningstjänsten misslyckades för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Operativsystemet på den virtuella datorn {vm} stöds inte.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Återställer inställningarna för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Återställningen av den virtuella datorn {vm} har startat.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Återställningen av den virtuella datorn {vm} väntar på att en migrering ska stoppas.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Skapar datalagret för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Skapar mappen för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Startar den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrerar den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Tar bort den virtuella datorn {vm} som står i konflikt.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Det gick inte att skicka begäran till {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Diskar som inte stöds på den virtuella datorn {vm} hoppades över.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Diskar som inte stöds på den virtuella datorn {vm} kommer att hoppas över.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Disken {disk} som inte stöds på den virtuella datorn {vm} hoppades över.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Disken {disk} som inte stöds på den virtuella datorn {vm} kommer att hoppas över.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Ögonblicksbilden av den virtuella datorn {vm} har tagits bort.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Det gick inte att ta bort ögonblicksbilden av den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>En ögonblicksbild av den virtuella datorn {vm} har tagits.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Det gick inte att ta en ögonblicksbild av den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Överföringshastighet för den virtuella datorn {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Det gick inte att ansluta till {server} via SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Aktiviteten {task} för virtuella datorer har skapats.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Aktiviteten {task} för virtuella datorer har slutförts delvis.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Aktiviteten {task} för virtuella datorer har tagits bort.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Överföringen av den virtuella datorn {vm} har slutförts.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Överföringsläget {mode} valdes för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Det gick inte att välja ett överföringsläge för den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Överföringen av den virtuella datorn {vm} har startat.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Det gick inte att starta överföringen av den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin returnerade ett fel.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Det gick inte att stänga av den virtuella datorn i Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Det gick inte att starta den virtuella datorn i Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Det gick inte att starta den virtuella datorn på den valda Pemberlin-värden.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Gästverktygen är inte installerade på den virtuella datorn {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Aktivera kvarhållning av säkerhetskopior</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagar</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Behåll den senaste versionen för dagen i</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Behåll versioner per dag, vecka, månad och år</translation>
    </message>
    <message>
        <source>months</source>
        <translation>månader</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Behåll den senaste versionen för månaden i</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Versioner som omfattas av mer än en regel behålls bara en gång.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>veckor</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Behåll den senaste versionen för veckan i</translation>
    </message>
    <message>
        <source>years</source>
        <translation>år</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Behåll den senaste versionen för året i</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Behåll alla versioner i</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Behåll versioner enligt reglerna nedan</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Tillämpa en kvarhållningsprincip</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Behåll alla versioner</translation>
    </message>
</context>
</TS>
