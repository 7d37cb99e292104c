<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Prøv at oprette forbindelse igen</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Rediger forbindelse</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Vis sikkerhedskopieringsstatus</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Programmet er allerede åbnet af en anden bruger.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Gendannelsesportal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Skift sikkerhedskopitype</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix-agenten sikkerhedskopierer denne enhed til sikkerhedskopieringsserveren.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destination for sikkerhedskopi</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Type af sikkerhedskopikilde</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare metal-sikkerhedskopi</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Brugerdefineret volumen %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Sikkerhedskopi af systemvolumener</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Systemvolumener</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Sikkerhedskopitype</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>Pc</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fysisk server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Når du logger af, afbrydes forbindelsen fra denne enhed. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hændelse</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Lukning af programmet stopper ikke warden-tjenesten. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Angiv administratorens brugernavn og adgangskode for at fortsætte.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Log på med din konto for at fortsætte</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Seneste sikkerhedskopiering:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Næste sikkerhedskopiering:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Ingen tidsplan for sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Log først på Orla, og konfigurer totrinsbekræftelse.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Angiv en 6-cifret bekræftelseskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupper med tilladelse til gendannelse </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Brugere med tilladelse til gendannelse</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Behandler...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Seneste aktiviteter</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Opbevaringspolitik</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serveroplysninger</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sikkerhedskopierer...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Fejl </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Delvist fuldført</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Gendanner... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Opretter snapshot...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Opgraderingen af warden-tjenesten mislykkedes. Kontakt den tekniske support hos Velmarin for at få hjælp.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Opgraderer warden-databasen. Hold dette vindue åbent, hvis agenten skal starte automatisk efter opgraderingen.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Opretter forbindelse til serveren... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Afbryder forbindelsen...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Opret forbindelse til en sikkerhedskopieringsserver her</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Velkommen til guiden til Velmarin Harbrix-agenten</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Sikkerhedskopieringsopgaven oprettes, når du bekræfter</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Rediger sikkerhedskopitype</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Godkendelsen mislykkedes.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Serveroplysningerne kunne ikke hentes. Kontakt den tekniske support hos Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Det er ikke tilladt at oprette forbindelse til en anden server. Log af for at skifte til en anden server.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internetfejl. Kontrollér din internetforbindelse. Hvis problemet fortsætter, skal du bede administratoren om at kontrollere serverens internetforbindelse.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Opgaven kunne ikke oprettes. Destinationen er muligvis krypteret eller ligger ikke på en Btrfs-volumen. Kontakt administratoren for at få hjælp.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Opgaven kan ikke oprettes på grund af en uventet fejl. Kontakt den tekniske support hos Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Opgaven kunne ikke oprettes. Destinationen findes ikke. Kontakt administratoren for at få hjælp.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Den aktuelle enhed er fjernet fra serveren. Kontakt administratoren for at få yderligere hjælp.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Det er ikke tilladt at skifte sikkerhedskopieringsserver.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Disken på serveren er fuld. Kontakt administratoren for at løse problemet.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Forbindelsen kunne ikke redigeres.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Du har ikke tilladelse til at bruge denne tjeneste. (Årsag:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Den angivne bekræftelseskode er forkert. Kontrollér, at du har angivet de korrekte oplysninger, og prøv igen.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Ikke-godkendt IP-adresse.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Denne IP-adresse har ikke tilladelse til at oprette forbindelse. Angiv en gyldig IP-adresse.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Denne IP-adresse er blevet blokeret, fordi det maksimale antal mislykkede logonforsøg inden for et bestemt tidsrum er nået. Kontakt systemadministratoren.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Kvoten på sikkerhedskopidestinationen er nået.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Der er ikke mere ledig plads på sikkerhedskopidestinationen.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Tjenesten kan ikke aktiveres normalt. Genstart enheden, og prøv igen. Hvis problemet fortsætter, skal du kontakte den tekniske support hos Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Du har opbrugt din lagerkvote. Kontakt administratoren for at få mere plads.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Der kan ikke oprettes forbindelse til domænet eller LDAP-serveren. Kontrollér, at domænet eller LDAP-serveren er tændt.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Domænet eller LDAP-serveren er slukket.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Opgaven kan ikke oprettes, fordi mappen allerede indeholder sikkerhedskopidata. Tilknyt mappen igen først.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Ukendt fejl. Kontakt den tekniske support hos Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Din konto er blevet deaktiveret.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Din konto er blevet deaktiveret. Kontakt administratoren.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Der kræves logonrettighed. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Brugeren blev ikke fundet.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Det angivne brugernavn er blevet ændret. Kontakt administratoren for at få det seneste brugernavn.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Det angivne brugernavn eller den angivne adgangskode er forkert. Kontrollér, at du har angivet de korrekte oplysninger, og prøv igen.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Pakkeversionen på serveren er ældre. Opdater pakken på serveren, eller kontakt den tekniske support hos Velmarin for at få hjælp.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Den aktuelle version af agenten er ældre. Opdater agenten.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Forbundet til serveren %1 via kontoen %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Agenten kunne ikke opdateres.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 kører.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Aktivér proxygodkendelse</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Serverens IP-adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuel konfiguration</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Registrer automatisk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Rediger forbindelse</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Serveren {server} blev tilføjet.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>vSphere-værten {server} blev tilføjet.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Overførselshastighed for enheden {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Deduplikeringshastighed for opgaven {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Skabelonen {template} blev anvendt på enheden {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Enheden {device_name} har oprettet forbindelse.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Deduplikeringen for enheden {device_name} blev annulleret.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Deduplikeringen for enheden {device_name} mislykkedes.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Deduplikeringen for enheden {device_name} er startet.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Deduplikeringen for enheden {device_name} blev fuldført.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Den virtuelle maskine for enheden {device_name} blev eksporteret.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Enheden {device_name} er logget af.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Enheden {device_name} blev ikke fundet.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Enheden {device_name} er offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Enheden {device_name} blev åbnet i Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>Pc'en {device_name} er offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Enheden {device_name} blev fjernet.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>En anden sikkerhedskopieringsopgave kører.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>En anden gendannelsesopgave kører.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Godkendelsen med SSH-nøglen mislykkedes.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Forbindelsen blev afbrudt.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Forbindelsen blev afvist.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Værtsnavnet kunne ikke fortolkes.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Der opstod en databasefejl.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Sikkerhedskopilageret mangler.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Opgraderingen mislykkedes.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Kvoten er ikke tilstrækkelig.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Filen kunne ikke læses.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Adgangskontrollisten kunne ikke angives.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Filattributterne kunne ikke angives.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Filen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Mappens indhold kunne ikke vises.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Filnavnet er for langt.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Filtypen understøttes ikke.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Mappen er ugyldig.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Ingen tilladelse til at få adgang til mappen.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Mappetilladelserne er utilstrækkelige.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Mappetypen understøttes ikke.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Mappen er i brug.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH-nøglen er ugyldig.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH-nøglen er ugyldig, eller adgangssætningen mangler.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiserer...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Der opstod en input/output-fejl.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Der opstod en internetfejl.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Handlingen blev afbrudt.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Værdien er ugyldig.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Kontoen er ugyldig.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Volumenen er ugyldig.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Modulerne kunne ikke vises.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Den lokale mappe til sikkerhedskopier blev ikke fundet.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Den lokale sti findes allerede.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Den lokale sti er en mappe.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Ingen tilladelse til at få adgang til den lokale sti.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Der er ikke nok lokal plads.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Den lokale sti er ikke en mappe.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Den lokale sti blev ikke fundet.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Der er ingen rute til værten.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Der er ingen tilgængelig version.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Der er ikke valgt nogen SSH-nøgle.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Adgangskontrollister understøttes ikke.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Udvidede attributter understøttes ikke.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Opgaven {task} blev oprettet.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Sikkerhedskopimappen for opgaven {task} blev ændret.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Båndbreddeindstillingen for opgaven {task} blev ændret.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Opgaven {task} blev omdøbt til {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Tidsplanen for opgaven {task} blev slået fra.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Tidsplanen for opgaven {task} blev slået til.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Opgaven {task} blev fjernet.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Kun en del af filerne blev overført.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Handlingen understøttes ikke.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Adgangskontrollisten for {path} kunne ikke angives.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Attributterne for {path} kunne ikke angives.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Adgang nægtet.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Tilladelserne for fjernmappen er utilstrækkelige.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Sikkerhedskopilageret blev flyttet.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Kommandoen rsync blev ikke fundet.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>En sikkerhedskopieringsopgave kører allerede.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>En gendannelsesopgave kører allerede.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Der opstod en serverfejl.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Sikkerhedskopimappen på serveren blev ikke fundet.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Serveren afviste denne IP-adresse.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Serverens enhed eller ressource er optaget.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Serveren er deaktiveret.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Stien findes allerede på serveren.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Serveren modtog en ugyldig indstilling.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Serverstien er en mappe.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Ingen tilladelse på serveren.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Der er ikke nok plads på serveren.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Serverstien er ikke en mappe.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Serverstien blev ikke fundet.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Serveren er offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Serveren er i brug.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Attributterne kunne ikke angives.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Typen af delt mappe understøttes ikke.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Den delte mappe er ikke tilsluttet.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Der er ikke nok plads.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>SSH-nøglen kunne ikke uploades.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Den sikre forbindelse blev afvist.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Certifikatet kunne ikke bekræftes.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Der opstod en systemfejl.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Opgaven kunne ikke køres.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Opgavenavnet er allerede i brug.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Forbindelsestesten mislykkedes.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Der opstod timeout for handlingen.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Der opstod for mange fejl.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Der kan ikke oprettes forbindelse til tjenesten.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Der opstod en ukendt fejl.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Ukendt modul.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Opgraderer...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Tjenesten Volumenskyggekopi er i en fejltilstand.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Lageret til skyggekopier er fuldt.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Skyggekopien blev ikke fundet.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Tjenesten Volumenskyggekopi understøtter ikke denne handling.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Den virtuelle maskines version er ikke kompatibel.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Der opstod en ukendt intern fejl. Kontakt den tekniske support hos Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Jobkøen kører ikke.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Tilslutningsmappen {path} findes allerede.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Stien {path} blev sikkerhedskopieret.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Attributterne for {path} kunne ikke sikkerhedskopieres.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>{path} kunne ikke sikkerhedskopieres.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Stien {path} blev downloadet.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Gendannelsesstien {path} blev gendannet.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Attributterne for {path} kunne ikke gendannes.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Gendannelsen af {path} blev annulleret.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Gendannelsesstien {path} kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Stien {path} blev overskrevet (stien findes allerede).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Stien {path} blev sprunget over (stien findes allerede).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Henter enhedsoplysninger.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Opgaven kunne ikke oprettes på grund af en intern fejl.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Opgaven kunne ikke oprettes: Kvoten på sikkerhedskopidestinationen er nået.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Opgaven kunne ikke oprettes: Der er ikke mere ledig plads på sikkerhedskopidestinationen.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Opgaven kunne ikke oprettes: Den delte mappe {share_name} findes ikke.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Opgaven kunne ikke oprettes: Mappen indeholder allerede sikkerhedskopidata.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Der opstod en databasefejl på enheden {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Enheden {device_name} opgraderes.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Snapshottet kunne ikke læses. Kontrollér enhedens diske for at udelukke sporfejl. (Fejlkode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Filen {path} kunne ikke oprettes. (Fejlkode: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Data for {path} mangler ved forskydningen {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Forsøger at gendanne {path} igen.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Filen {path} kunne ikke skrives. (Fejlkode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Snapshottet af {volume_name} blev ikke fundet.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Snapshottet af {volume_name} blev oprettet.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Der kunne ikke oprettes et snapshot af {volume_name}. (Fejlkode: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Snapshotsættet for {volume_name} blev oprettet.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Snapshotsættet for {volume_name} kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Starter oprettelse af et snapshotsæt for {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Starter oprettelse af et snapshot af {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev udløst af en hændelse.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Enhedsoplysningerne blev uploadet.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Enhedsoplysningerne kunne ikke uploades.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Starter upload af enhedsoplysninger.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Indholdet af volumenen {volume_name} blev læst og uploadet.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Indholdet af volumenen {volume_name} kunne ikke læses og uploades.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Starter læsning og upload af indholdet af volumenen {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Sikkerhedskopiafbildningen kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Dataene på sikkerhedskopidestinationen er beskadigede. Fjern opgaverne manuelt fra destinationen.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Dataene for {path} på sikkerhedskopidestinationen er beskadigede.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Der opstod en uventet fejl under adgang til filer på sikkerhedskopidestinationen.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Utilstrækkelige tilladelser til at få adgang til visse undermapper eller filer i den delte destinationsmappe.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Kvoten på sikkerhedskopieringsserverens systemvolumen er nået.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Der er ikke mere ledig plads på sikkerhedskopieringsserverens systemvolumen.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Sikkerhedskopidestinationens database mangler.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Destinationsmappen for sikkerhedskopien mangler.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Destinationsmappen for sikkerhedskopien {path} mangler.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Versionsmappen på sikkerhedskopidestinationen mangler.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Sikkerhedskopidestinationen ligger på et skrivebeskyttet filsystem.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Sikkerhedskopidestinationen mangler.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Der opstod en fejl på en virtuel disk.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>En handling på en virtuel disk forsøges igen.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Gentilknytning mislykkedes: Dataene er beskadigede.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Gentilknytning mislykkedes: Der er ikke nok plads.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Gentilknytning mislykkedes: Adgang nægtet.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Sikkerhedskopidestinationen {share_name} kunne ikke tilknyttes igen.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Sikkerhedskopidestinationen {share_name} blev tilknyttet igen.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Serveren {server} blev fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Serveren {server} kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Starter fjernelse af serveren {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Den virtuelle maskine {vm} kunne ikke fjernes fra opgaven {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Den virtuelle maskine {vm} blev fjernet fra opgaven {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Starter fjernelse af den virtuelle maskine {vm} fra opgaven {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Gendannelsesopgaven {task} blev annulleret.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Gendannelsesopgaven {task} er i konflikt med en anden opgave.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Gendannelsesopgaven {task} mislykkedes.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Gendannelsesopgaven {task} blev fuldført.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Gendannelsesopgaven {task} blev delvist fuldført.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Gendannelsesopgaven {task} er startet.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Gendannelsesopgaven {task} blev ikke fundet.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Versionen af gendannelsesopgaven {task} blev ikke fundet.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Gendannelsesopgaven {task} blev fuldført med advarsler.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Versionen kunne ikke slettes: Den er ved at blive slettet.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Versionen kunne ikke slettes: Den er ved at blive gendannet.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Versionen kunne ikke slettes: Handlingen er ikke tilladt.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Versionen kunne ikke slettes på grund af en ukendt fejl.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Den delte mappe {share_name} blev slettet.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Stien til den delte mappe {share_name} blev ændret.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Den delte mappe {share_name} blev omdøbt til {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Dataene er beskadigede.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Lageret er optaget.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Lageret {share_name} blev oprettet.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Lageret {share_name} blev fjernet.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>En anden sikkerhedskopiering af opgaven {task} kører.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Sikkerhedskopieringsopgaven {task} er i konflikt med en anden opgave.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev annulleret.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Upload af cachelagrede data for opgaven {task} blev annulleret.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev annulleret, fordi enheden er offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev oprettet.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Deduplikeringen for opgaven {task} blev annulleret.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Deduplikeringen for opgaven {task} mislykkedes.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Deduplikeringen for opgaven {task} blev fuldført.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Deduplikeringen for opgaven {task} blev delvist fuldført.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Deduplikeringen for opgaven {task} er startet.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Opgaven {task} er ved at blive slettet.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Sikkerhedskopidataene for opgaven {task} kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Sikkerhedskopieringsopgaven {task} mislykkedes.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Indstillingerne for opgaven {task} kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev fuldført.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Opgaven {task} må ikke køres.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Opgaven {task} må ikke køres, mens den kopieres.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev delvist fuldført.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev sat på pause.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev sat på pause af sikkerhedskopieringsvinduet.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev fjernet.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev genoptaget.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Sikkerhedskopieringsopgaven {task} er startet.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev startet af en hændelse.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Sikkerhedskopidestinationen for opgaven {task} kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Sikkerhedskopidestinationen for opgaven {task} blev slettet.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Starter sletning af sikkerhedskopidestinationen for opgaven {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>En bekræftelse af opgaven {task} kører.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>En version af opgaven {task} kunne ikke slettes.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>En version af opgaven {task} blev slettet.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Starter sletning af en version af opgaven {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Opgaven {task} blev rullet tilbage til en tidligere version.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Gamle versioner af opgaven {task} blev roteret.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Sikkerhedskopieringsopgaven {task} blev fuldført med advarsler.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Skabelonen {template} blev oprettet.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Skabelonen {template} blev ændret.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Skabelonen {template} blev omdøbt til {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Skabelonen {template} blev fjernet.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Der opstod en ukendt intern fejl.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Biblioteket til virtuelle diske understøtter ikke komprimering.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Biblioteket til virtuelle diske understøtter ikke kryptering.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Videocodec'et for opgaven {task} kunne ikke aktiveres.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Bekræftelsen af sikkerhedskopien for opgaven {task} blev annulleret.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Der kunne ikke tages skærmbilleder af enheden {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Der kunne ikke optages livevideo for opgaven {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Bekræftelse af sikkerhedskopien understøttes ikke for opgaven {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Bekræftelsen af sikkerhedskopien for opgaven {task} mislykkedes.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Tilgængeligheden af sikkerhedskopifilerne for enheden {device_name} kunne ikke testes.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Bekræftelsen af sikkerhedskopien for opgaven {task} blev delvist fuldført.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Skærmbilledet af enheden {device_name} er færdigt.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Bekræftelsen af sikkerhedskopien for opgaven {task} er startet.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Bekræftelsen af sikkerhedskopien for opgaven {task} blev fuldført.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Der findes ingen klynge i Pemberlin. Opret først en klynge, og prøv igen.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin har ingen volumen med samme navn for opgaven {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin er ikke installeret.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin skal opgraderes.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Godkendelsen hos {server} mislykkedes.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Sikkerhedskopieringen af den virtuelle maskine {vm} blev annulleret.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>Der er ikke mere ledig plads i datalageret for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Sikkerhedskopierer disken {disk} på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Sikkerhedskopieringen af den virtuelle maskine {vm} mislykkedes.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Sikkerhedskopieringen af den virtuelle maskine {vm} blev fuldført.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Sikkerhedskopierer indstillingerne for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Sikkerhedskopieringen af den virtuelle maskine {vm} er startet.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Bekræftelsen af den virtuelle maskine {vm} blev annulleret.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Bekræftelsen af den virtuelle maskine {vm} mislykkedes.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Bekræftelsen af den virtuelle maskine {vm} blev fuldført.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Bekræftelsen af den virtuelle maskine {vm} er startet.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Sporing af ændrede blokke blev aktiveret for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Sporing af ændrede blokke kunne ikke aktiveres for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Der kunne ikke oprettes forbindelse til {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Der oprettes en fuld sikkerhedskopi af den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Den virtuelle maskine {vm} blev ikke fundet.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Kører scriptet efter snapshot på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Scriptet efter snapshot mislykkedes på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Scriptet efter snapshot mislykkedes på den virtuelle maskine {vm}. Fejlen ignoreres.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Kører scriptet før snapshot på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Scriptet før snapshot mislykkedes på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Scriptet før snapshot mislykkedes på den virtuelle maskine {vm}. Fejlen ignoreres.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Et script mislykkedes på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Et script på den virtuelle maskine {vm} returnerede intet resultat.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Der kan ikke køres scripts på den virtuelle maskine {vm} uden gæsteværktøjerne.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Scripts er ikke tilladt på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Scriptstien blev ikke fundet på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Scriptet kunne ikke uploades til den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Certifikatets aftryk for {server} stemmer ikke overens.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Migreringsopgaven {task} blev annulleret.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Migreringsopgaven {task} mislykkedes.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Migreringsopgaven {task} blev fuldført.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Migreringsopgaven {task} blev delvist fuldført.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Migreringsopgaven {task} er startet.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Migreringsopgaven {task} er startet for flere virtuelle maskiner.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Migreringen af den virtuelle maskine {vm} blev annulleret.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Migreringen af den virtuelle maskine {vm} mislykkedes.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Migreringen af den virtuelle maskine {vm} blev fuldført.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Migreringen af den virtuelle maskine {vm} er startet.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Migreringsopgaven {task} blev fuldført med advarsler.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>vSphere-værten {server} blev fjernet.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Gendannelsen af den virtuelle maskine {vm} blev annulleret.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Der opstod timeout under oprettelse af en disk til den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Opretter den delte mappe til gendannelse af den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Gendanner disken {disk} på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Gendannelsen af den virtuelle maskine {vm} mislykkedes.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Overfører filer fra den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Gendannelsen af den virtuelle maskine {vm} blev fuldført.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Der er ikke mere ledig plads på gæstesystemet i den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Indlæser posterne for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Den delte mappe til den virtuelle maskine {vm} kunne ikke tilsluttes.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Fildelingstjenesten mislykkedes for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Operativsystemet på den virtuelle maskine {vm} understøttes ikke.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Gendanner indstillingerne for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Gendannelsen af den virtuelle maskine {vm} er startet.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Gendannelsen af den virtuelle maskine {vm} venter på, at en migrering stopper.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Opretter datalageret til den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Opretter mappen til den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Tænder den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrerer den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Fjerner den modstridende virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Anmodningen kunne ikke sendes til {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Ikke-understøttede diske på den virtuelle maskine {vm} blev sprunget over.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Ikke-understøttede diske på den virtuelle maskine {vm} springes over.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Den ikke-understøttede disk {disk} på den virtuelle maskine {vm} blev sprunget over.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Den ikke-understøttede disk {disk} på den virtuelle maskine {vm} springes over.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Snapshottet af den virtuelle maskine {vm} blev fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Snapshottet af den virtuelle maskine {vm} kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Der blev oprettet et snapshot af den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Der kunne ikke oprettes et snapshot af den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Overførselshastighed for den virtuelle maskine {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Der kunne ikke oprettes forbindelse til {server} via SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Opgaven {task} for virtuelle maskiner blev oprettet.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Opgaven {task} for virtuelle maskiner blev delvist fuldført.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Opgaven {task} for virtuelle maskiner blev fjernet.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Overførslen af den virtuelle maskine {vm} blev fuldført.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Overførselstilstanden {mode} blev valgt for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Der kunne ikke vælges en overførselstilstand for den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Overførslen af den virtuelle maskine {vm} er startet.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Overførslen af den virtuelle maskine {vm} kunne ikke startes.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin returnerede en fejl.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Den virtuelle maskine i Pemberlin kunne ikke slukkes.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Den virtuelle maskine i Pemberlin kunne ikke tændes.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Den virtuelle maskine på den valgte Pemberlin-vært kunne ikke tændes.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Gæsteværktøjerne er ikke installeret på den virtuelle maskine {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Aktivér opbevaring af sikkerhedskopier</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dage</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Behold den seneste version for dagen i</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Behold versioner efter dag, uge, måned og år</translation>
    </message>
    <message>
        <source>months</source>
        <translation>måneder</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Behold den seneste version for måneden i</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Versioner, der er omfattet af mere end én regel, beholdes kun én gang.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>uger</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Behold den seneste version for ugen i</translation>
    </message>
    <message>
        <source>years</source>
        <translation>år</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Behold den seneste version for året i</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Behold alle versioner i</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Behold versioner efter reglerne nedenfor</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Anvend en opbevaringspolitik</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Behold alle versioner</translation>
    </message>
</context>
</TS>
