<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Verbinding bewerken</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Back-upstatus weergeven</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Deze toepassing is al geopend door een andere gebruiker.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Herstelportal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Het back-uptype wijzigen</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>De Harbrix-agent maakt een back-up van dit apparaat op de back-upserver.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Back-updoel</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Type back-upbron</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare-metal back-up</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Aangepast volume %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Back-up van systeemvolumes</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Systeemvolumes</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Back-uptype</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fysieke server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Na het afmelden wordt de verbinding vanaf dit apparaat verbroken. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Als u deze toepassing sluit, wordt de warden-service niet gestopt. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Voer de gebruikersnaam en het wachtwoord van de beheerder in om door te gaan.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Meld u aan met uw account om door te gaan</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Laatste back-up:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Volgende back-up:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Geen back-upschema</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Meld u eerst aan bij Orla en stel uw verificatie in twee stappen in.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Voer een verificatiecode van 6 cijfers in</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Groepen met herstelmachtiging </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Gebruikers met herstelmachtiging</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig met verwerken...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Recente activiteiten</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Bewaarbeleid</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Servergegevens</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Fout </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Gedeeltelijk voltooid</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Herstellen... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Momentopname maken...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Kan de warden-service niet upgraden. Neem contact op met de technische ondersteuning van Velmarin voor hulp.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>De database van de warden-service wordt geüpgraded. Houd dit venster open als u wilt dat de agent na de upgrade automatisch wordt gestart.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Verbinding maken met server... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbinding verbreken...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Maak hier verbinding met een back-upserver</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Welkom bij de wizard van de Velmarin Harbrix-agent</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Uw back-uptaak wordt na bevestiging gemaakt</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Back-uptype bewerken</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Verificatie mislukt.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Kan de servergegevens niet ophalen. Neem contact op met de technische ondersteuning van Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Verbinding maken met een andere server is niet toegestaan. Meld u eerst af om naar een andere server over te schakelen.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internetfout. Controleer uw internetverbinding. Als het probleem zich blijft voordoen, vraag de beheerder dan de internetstatus van de server te controleren.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Kan de taak niet maken. Het doel is mogelijk versleuteld of staat niet op een Btrfs-volume. Neem contact op met de beheerder voor hulp.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>De taak kan niet worden gemaakt vanwege een onverwachte fout. Neem contact op met de technische ondersteuning van Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Kan de taak niet maken. Het doel bestaat niet. Neem contact op met de beheerder voor hulp.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Het huidige apparaat is van de server verwijderd. Neem contact op met uw beheerder voor verdere hulp.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Het wijzigen van de back-upserver is niet toegestaan.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>De schijf op de server is vol. Neem contact op met de beheerder om dit probleem op te lossen.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Kan de verbinding niet bewerken.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>U bent niet gemachtigd om deze service te gebruiken. (Reden: %1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>De ingevoerde verificatiecode is onjuist. Controleer of u de juiste gegevens hebt ingevoerd en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Niet-geautoriseerd IP-adres.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Dit IP-adres is niet gemachtigd om verbinding te maken. Voer een geldig IP-adres in.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Dit IP-adres is geblokkeerd omdat het maximale aantal mislukte aanmeldpogingen binnen een bepaalde periode is bereikt. Neem contact op met de systeembeheerder.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Quotum bereikt op het back-updoel.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Het back-updoel heeft geen vrije ruimte meer.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>De service kan niet normaal worden geactiveerd. Start uw apparaat opnieuw op en probeer het opnieuw. Als het probleem zich blijft voordoen, neem dan contact op met de technische ondersteuning van Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>U hebt uw capaciteitsquotum opgebruikt. Neem contact op met de beheerder voor extra ruimte.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Kan geen verbinding maken met het domein of de LDAP-server. Controleer of het domein of de LDAP-server is ingeschakeld.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Het domein of de LDAP-server is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Kan de taak niet maken omdat de map al back-upgegevens bevat. Koppel de map eerst opnieuw.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Onbekende fout. Neem contact op met de technische ondersteuning van Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Uw account is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Uw account is uitgeschakeld. Neem contact op met de beheerder.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Aanmeldrechten zijn vereist. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Gebruiker niet gevonden.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>De ingevoerde gebruikersnaam is gewijzigd. Neem contact op met de beheerder voor de actuele gebruikersnaam.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>De ingevoerde gebruikersnaam of het wachtwoord is onjuist. Controleer of u de juiste gegevens hebt ingevoerd en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>De huidige pakketversie op de server is ouder. Werk het pakket op de server bij of neem contact op met de technische ondersteuning van Velmarin voor hulp.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>De huidige versie van de agent is ouder. Werk de agent bij.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Verbonden met server %1 via account %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Kan de agent niet bijwerken.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 wordt uitgevoerd.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Proxyverificatie inschakelen</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Handmatig instellen</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch detecteren</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Verbinding bewerken</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>De server {server} is toegevoegd.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>De vSphere-host {server} is toegevoegd.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Overdrachtssnelheid van apparaat {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Deduplicatiesnelheid van taak {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>De sjabloon {template} is toegepast op apparaat {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Apparaat {device_name} is verbonden.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>De deduplicatie voor apparaat {device_name} is geannuleerd.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>De deduplicatie voor apparaat {device_name} is mislukt.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>De deduplicatie voor apparaat {device_name} is gestart.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>De deduplicatie voor apparaat {device_name} is voltooid.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>De virtuele machine van apparaat {device_name} is geëxporteerd.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Apparaat {device_name} is afgemeld.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Apparaat {device_name} is niet gevonden.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Apparaat {device_name} is offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Apparaat {device_name} is geopend in Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>De pc {device_name} is offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Apparaat {device_name} is verwijderd.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Er wordt een andere back-uptaak uitgevoerd.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Er wordt een andere hersteltaak uitgevoerd.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Verificatie met de SSH-sleutel is mislukt.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>De verbinding is afgebroken.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>De verbinding is geweigerd.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Kan de hostnaam niet omzetten.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Er is een databasefout opgetreden.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>De back-uprepository ontbreekt.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>De upgrade is mislukt.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Het quotum is onvoldoende.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Kan het bestand niet lezen.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Kan de toegangsbeheerlijst niet instellen.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Kan de bestandskenmerken niet instellen.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Kan het bestand niet schrijven.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Kan de inhoud van de map niet weergeven.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>De bestandsnaam is te lang.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Het bestandstype wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>De map is ongeldig.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Geen machtiging voor toegang tot de map.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>De machtigingen voor de map zijn onvoldoende.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Het maptype wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>De map is in gebruik.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>De SSH-sleutel is ongeldig.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>De SSH-sleutel is ongeldig of de wachtwoordzin ontbreekt.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiseren...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Er is een invoer-/uitvoerfout opgetreden.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Er is een internetfout opgetreden.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>De bewerking is onderbroken.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>De waarde is ongeldig.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Het account is ongeldig.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Het volume is ongeldig.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Kan de modules niet weergeven.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>De lokale back-upmap is niet gevonden.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Het lokale pad bestaat al.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Het lokale pad is een map.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Geen machtiging voor toegang tot het lokale pad.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Er is onvoldoende lokale ruimte.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Het lokale pad is geen map.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Het lokale pad is niet gevonden.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Er is geen route naar de host.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Er is geen versie beschikbaar.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Er is geen SSH-sleutel geselecteerd.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Toegangsbeheerlijsten worden niet ondersteund.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Uitgebreide kenmerken worden niet ondersteund.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>De taak {task} is gemaakt.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>De back-upmap van taak {task} is gewijzigd.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>De bandbreedte-instelling van taak {task} is gewijzigd.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>De taak {task} is hernoemd naar {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Het schema van taak {task} is uitgeschakeld.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Het schema van taak {task} is ingeschakeld.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>De taak {task} is verwijderd.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Slechts een deel van de bestanden is overgedragen.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>De bewerking wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Kan de toegangsbeheerlijst van {path} niet instellen.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Kan de kenmerken van {path} niet instellen.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>De machtigingen voor de externe map zijn onvoldoende.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>De back-uprepository is verplaatst.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>De opdracht rsync is niet gevonden.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Er wordt al een back-uptaak uitgevoerd.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Er wordt al een hersteltaak uitgevoerd.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Er is een serverfout opgetreden.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>De back-upmap op de server is niet gevonden.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>De server heeft dit IP-adres geweigerd.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Het apparaat of de resource van de server is bezet.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>De server is uitgeschakeld.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Het pad bestaat al op de server.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>De server heeft een ongeldige optie ontvangen.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Het serverpad is een map.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Geen machtiging op de server.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Er is onvoldoende ruimte op de server.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Het serverpad is geen map.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Het serverpad is niet gevonden.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>De server is offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>De server is in gebruik.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Kan de kenmerken niet instellen.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Het type gedeelde map wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>De gedeelde map is niet gekoppeld.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Er is onvoldoende ruimte.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Kan de SSH-sleutel niet uploaden.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>De beveiligde verbinding is geweigerd.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Kan het certificaat niet verifiëren.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Er is een systeemfout opgetreden.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>De taak kan niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>De taaknaam is al in gebruik.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>De verbindingstest is mislukt.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Er is een time-out opgetreden voor de bewerking.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Er zijn te veel fouten opgetreden.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Kan geen verbinding maken met de service.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Onbekende module.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Upgraden...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>De schaduwkopieservice heeft een ongeldige status.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>De opslag voor schaduwkopieën is vol.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>De schaduwkopie is niet gevonden.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>De schaduwkopieservice ondersteunt deze bewerking niet.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>De versie van de virtuele machine is niet compatibel.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Er is een onbekende interne fout opgetreden. Neem contact op met de technische ondersteuning van Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>De takenwachtrij wordt niet uitgevoerd.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>De koppelmap {path} bestaat al.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Er is een back-up gemaakt van het pad {path}.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Kan geen back-up maken van de kenmerken van {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Kan geen back-up maken van {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Het pad {path} is gedownload.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Herstelpad {path} is hersteld.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Kan de kenmerken van {path} niet herstellen.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Het herstel van {path} is geannuleerd.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Kan het herstelpad {path} niet maken.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Het pad {path} is overschreven (pad bestaat al).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Het pad {path} is overgeslagen (pad bestaat al).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Apparaatgegevens ophalen.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Kan de taak niet maken vanwege een interne fout.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Kan de taak niet maken: quotum bereikt op het back-updoel.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Kan de taak niet maken: het back-updoel heeft geen vrije ruimte meer.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Kan de taak niet maken: de gedeelde map {share_name} bestaat niet.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Kan de taak niet maken: de map bevat al back-upgegevens.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Er is een databasefout opgetreden op apparaat {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Apparaat {device_name} wordt geüpgraded.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Kan de momentopname niet lezen. Controleer de schijven van het apparaat om spoorfouten uit te sluiten. (Foutcode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Kan het bestand {path} niet maken. (Foutcode: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Gegevens van {path} ontbreken op offset {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Herstel van {path} opnieuw proberen.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Kan het bestand {path} niet schrijven. (Foutcode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Kan de momentopname van {volume_name} niet vinden.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Momentopname van {volume_name} gemaakt.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Kan geen momentopname van {volume_name} maken. (Foutcode: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Momentopnameset van {volume_name} gemaakt.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Kan geen momentopnameset van {volume_name} maken.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Starten met het maken van een momentopnameset van {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Starten met het maken van een momentopname van {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>De back-uptaak {task} is geactiveerd door een gebeurtenis.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Apparaatgegevens geüpload.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Kan de apparaatgegevens niet uploaden.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Starten met het uploaden van apparaatgegevens.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Volume-inhoud van {volume_name} gelezen en geüpload.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Kan de volume-inhoud van {volume_name} niet lezen en uploaden.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Starten met het lezen en uploaden van de volume-inhoud van {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Kan de back-upimage niet openen.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>De gegevens op het back-updoel zijn beschadigd. Verwijder de taken handmatig van het doel.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>De gegevens van {path} op het back-updoel zijn beschadigd.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Er is een onverwachte fout opgetreden bij het openen van bestanden op het back-updoel.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Onvoldoende machtigingen voor toegang tot bepaalde submappen of bestanden in de gedeelde doelmap.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Quotum bereikt op het systeemvolume van de back-upserver.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Het systeemvolume van de back-upserver heeft geen vrije ruimte meer.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>De database van het back-updoel ontbreekt.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>De back-updoelmap ontbreekt.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>De back-updoelmap {path} ontbreekt.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>De versiemap op het back-updoel ontbreekt.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Het back-updoel bevindt zich op een alleen-lezen bestandssysteem.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Het back-updoel ontbreekt.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Er is een fout met een virtuele schijf opgetreden.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Een bewerking op een virtuele schijf wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Opnieuw koppelen mislukt: de gegevens zijn beschadigd.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Opnieuw koppelen mislukt: er is onvoldoende ruimte.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Opnieuw koppelen mislukt: toegang geweigerd.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Kan het back-updoel {share_name} niet opnieuw koppelen.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Het back-updoel {share_name} is opnieuw gekoppeld.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>De server {server} is verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Kan de server {server} niet verwijderen.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Starten met het verwijderen van de server {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Kan de virtuele machine {vm} niet uit taak {task} verwijderen.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>De virtuele machine {vm} is uit taak {task} verwijderd.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Starten met het verwijderen van de virtuele machine {vm} uit taak {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>De hersteltaak {task} is geannuleerd.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>De hersteltaak {task} conflicteert met een andere taak.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>De hersteltaak {task} is mislukt.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>De hersteltaak {task} is voltooid.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>De hersteltaak {task} is gedeeltelijk voltooid.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>De hersteltaak {task} is gestart.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>De hersteltaak {task} is niet gevonden.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>De versie van hersteltaak {task} is niet gevonden.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>De hersteltaak {task} is voltooid met waarschuwingen.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Kan de versie niet verwijderen: deze wordt al verwijderd.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Kan de versie niet verwijderen: deze wordt hersteld.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Kan de versie niet verwijderen: de bewerking is niet toegestaan.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Kan de versie niet verwijderen vanwege een onbekende fout.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>De gedeelde map {share_name} is verwijderd.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Het pad van de gedeelde map {share_name} is gewijzigd.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>De gedeelde map {share_name} is hernoemd naar {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>De gegevens zijn beschadigd.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>De opslag is bezet.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>De opslag {share_name} is gemaakt.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>De opslag {share_name} is verwijderd.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Er wordt een andere back-up van taak {task} uitgevoerd.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>De back-uptaak {task} conflicteert met een andere taak.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>De back-uptaak {task} is geannuleerd.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Het uploaden van gegevens in de cache voor taak {task} is geannuleerd.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>De back-uptaak {task} is geannuleerd omdat het apparaat offline is.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>De back-uptaak {task} is gemaakt.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>De deduplicatie voor taak {task} is geannuleerd.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>De deduplicatie voor taak {task} is mislukt.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>De deduplicatie voor taak {task} is voltooid.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>De deduplicatie voor taak {task} is gedeeltelijk voltooid.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>De deduplicatie voor taak {task} is gestart.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>De taak {task} wordt verwijderd.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Kan de back-upgegevens van taak {task} niet verwijderen.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>De back-uptaak {task} is mislukt.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Kan de instellingen van taak {task} niet exporteren.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>De back-uptaak {task} is voltooid.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>De taak {task} mag niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>De taak {task} mag niet worden uitgevoerd terwijl deze wordt gekopieerd.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>De back-uptaak {task} is gedeeltelijk voltooid.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>De back-uptaak {task} is onderbroken.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>De back-uptaak {task} is onderbroken door het back-upvenster.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>De back-uptaak {task} is verwijderd.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>De back-uptaak {task} is hervat.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>De back-uptaak {task} is gestart.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>De back-uptaak {task} is gestart door een gebeurtenis.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Kan het back-updoel van taak {task} niet verwijderen.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Het back-updoel van taak {task} is verwijderd.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Starten met het verwijderen van het back-updoel van taak {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Er wordt een verificatie van taak {task} uitgevoerd.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Kan een versie van taak {task} niet verwijderen.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Een versie van taak {task} is verwijderd.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Starten met het verwijderen van een versie van taak {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Taak {task} is teruggezet naar een eerdere versie.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Oude versies van taak {task} zijn geroteerd.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>De back-uptaak {task} is voltooid met waarschuwingen.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>De sjabloon {template} is gemaakt.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>De sjabloon {template} is gewijzigd.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>De sjabloon {template} is hernoemd naar {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>De sjabloon {template} is verwijderd.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Er is een onbekende interne fout opgetreden.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>De bibliotheek voor virtuele schijven ondersteunt geen compressie.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>De bibliotheek voor virtuele schijven ondersteunt geen versleuteling.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Kan de videocodec voor taak {task} niet activeren.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>De back-upverificatie voor taak {task} is geannuleerd.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Kan geen schermafbeeldingen maken voor apparaat {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Kan geen livevideo opnemen voor taak {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Back-upverificatie wordt niet ondersteund voor taak {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>De back-upverificatie voor taak {task} is mislukt.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Kan de beschikbaarheid van back-upbestanden voor apparaat {device_name} niet testen.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>De back-upverificatie voor taak {task} is gedeeltelijk voltooid.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>De schermafbeelding voor apparaat {device_name} is gereed.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>De back-upverificatie voor taak {task} is gestart.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>De back-upverificatie voor taak {task} is voltooid.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Er bestaat geen cluster in Pemberlin. Maak eerst een cluster en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin heeft geen volume met dezelfde naam voor taak {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin moet worden geüpgraded.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Verificatie bij {server} is mislukt.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>De back-up van virtuele machine {vm} is geannuleerd.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>De gegevensopslag van virtuele machine {vm} heeft geen vrije ruimte meer.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Back-up maken van schijf {disk} van virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>De back-up van virtuele machine {vm} is mislukt.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>De back-up van virtuele machine {vm} is voltooid.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Back-up maken van de instellingen van virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>De back-up van virtuele machine {vm} is gestart.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>De verificatie van virtuele machine {vm} is geannuleerd.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>De verificatie van virtuele machine {vm} is mislukt.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>De verificatie van virtuele machine {vm} is voltooid.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>De verificatie van virtuele machine {vm} is gestart.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Bijhouden van gewijzigde blokken is ingeschakeld voor virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Kan het bijhouden van gewijzigde blokken niet inschakelen voor virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Kan geen verbinding maken met {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Er wordt een volledige back-up van virtuele machine {vm} gemaakt.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>De virtuele machine {vm} is niet gevonden.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Het script na de momentopname wordt uitgevoerd op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Het script na de momentopname is mislukt op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Het script na de momentopname is mislukt op virtuele machine {vm}; de fout wordt genegeerd.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Het script vóór de momentopname wordt uitgevoerd op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Het script vóór de momentopname is mislukt op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Het script vóór de momentopname is mislukt op virtuele machine {vm}; de fout wordt genegeerd.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Een script is mislukt op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Een script op virtuele machine {vm} heeft geen resultaat geretourneerd.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Scripts kunnen niet worden uitgevoerd op virtuele machine {vm} zonder de gasthulpprogramma's.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Scripts zijn niet toegestaan op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Het scriptpad is niet gevonden op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Kan het script niet uploaden naar virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>De certificaatvingerafdruk van {server} komt niet overeen.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>De migratietaak {task} is geannuleerd.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>De migratietaak {task} is mislukt.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>De migratietaak {task} is voltooid.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>De migratietaak {task} is gedeeltelijk voltooid.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>De migratietaak {task} is gestart.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>De migratietaak {task} is gestart voor meerdere virtuele machines.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>De migratie van virtuele machine {vm} is geannuleerd.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>De migratie van virtuele machine {vm} is mislukt.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>De migratie van virtuele machine {vm} is voltooid.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>De migratie van virtuele machine {vm} is gestart.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>De migratietaak {task} is voltooid met waarschuwingen.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>De vSphere-host {server} is verwijderd.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Het herstel van virtuele machine {vm} is geannuleerd.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Er is een time-out opgetreden bij het maken van een schijf voor virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>De gedeelde map wordt gemaakt voor het herstellen van virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Schijf {disk} van virtuele machine {vm} herstellen.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Het herstel van virtuele machine {vm} is mislukt.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Bestanden van virtuele machine {vm} overdragen.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Het herstel van virtuele machine {vm} is voltooid.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Het gastsysteem van virtuele machine {vm} heeft geen vrije ruimte meer.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>De records van virtuele machine {vm} laden.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Kan de gedeelde map voor virtuele machine {vm} niet koppelen.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>De service voor bestandsdeling is mislukt voor virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Het besturingssysteem van virtuele machine {vm} wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>De instellingen van virtuele machine {vm} herstellen.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Het herstel van virtuele machine {vm} is gestart.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Het herstel van virtuele machine {vm} wacht tot een migratie stopt.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>De gegevensopslag voor virtuele machine {vm} maken.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>De map voor virtuele machine {vm} maken.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Virtuele machine {vm} inschakelen.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Virtuele machine {vm} registreren.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>De conflicterende virtuele machine {vm} verwijderen.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Kan de aanvraag niet naar {server} verzenden.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Niet-ondersteunde schijven van virtuele machine {vm} zijn overgeslagen.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Niet-ondersteunde schijven van virtuele machine {vm} worden overgeslagen.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>De niet-ondersteunde schijf {disk} van virtuele machine {vm} is overgeslagen.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>De niet-ondersteunde schijf {disk} van virtuele machine {vm} wordt overgeslagen.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>De momentopname van virtuele machine {vm} is verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Kan de momentopname van virtuele machine {vm} niet verwijderen.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Er is een momentopname van virtuele machine {vm} gemaakt.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Kan geen momentopname van virtuele machine {vm} maken.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Overdrachtssnelheid van virtuele machine {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Kan geen verbinding maken met {server} via SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>De taak {task} voor virtuele machines is gemaakt.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>De taak {task} voor virtuele machines is gedeeltelijk voltooid.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>De taak {task} voor virtuele machines is verwijderd.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>De overdracht van virtuele machine {vm} is voltooid.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>De overdrachtsmodus {mode} is gekozen voor virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Kan geen overdrachtsmodus kiezen voor virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>De overdracht van virtuele machine {vm} is gestart.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Kan de overdracht van virtuele machine {vm} niet starten.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin heeft een fout geretourneerd.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Kan de virtuele machine in Pemberlin niet uitschakelen.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Kan de virtuele machine in Pemberlin niet inschakelen.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Kan de virtuele machine op de geselecteerde Pemberlin-host niet inschakelen.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>De gasthulpprogramma's zijn niet geïnstalleerd op virtuele machine {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Bewaren van back-ups inschakelen</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>De nieuwste versie van de dag bewaren gedurende</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Versies bewaren per dag, week, maand en jaar</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maanden</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>De nieuwste versie van de maand bewaren gedurende</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Versies die onder meer dan één regel vallen, worden één keer bewaard.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weken</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>De nieuwste versie van de week bewaren gedurende</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>De nieuwste versie van het jaar bewaren gedurende</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Alle versies bewaren gedurende</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Versies bewaren volgens de onderstaande regels</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Een bewaarbeleid toepassen</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Alle versies bewaren</translation>
    </message>
</context>
</TS>
