<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Prøv tilkoblingen på nytt</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Rediger tilkobling</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Vis status for sikkerhetskopiering</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Dette programmet er allerede åpnet av en annen bruker.</translation>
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
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Gjenopprettingsportal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Endre typen sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix-agenten sikkerhetskopierer denne enheten til sikkerhetskopiserveren.</translation>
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
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Mål for sikkerhetskopi</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Type sikkerhetskopikilde</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare metal-sikkerhetskopi</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Egendefinert volum %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Sikkerhetskopi av systemvolumer</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Systemvolumer</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Type sikkerhetskopiering</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fysisk server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Når du logger av, brytes tilkoblingen fra denne enheten. Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hendelse</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Hvis du lukker dette programmet, stoppes ikke warden-tjenesten. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Skriv inn brukernavnet og passordet til administratoren for å fortsette.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Logg på med kontoen din for å fortsette</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Siste sikkerhetskopiering:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Neste sikkerhetskopiering:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Ingen tidsplan for sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Logg på Orla og konfigurer totrinnsbekreftelse først.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Skriv inn en sekssifret bekreftelseskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupper med tillatelse til å gjenopprette </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Brukere med tillatelse til å gjenopprette</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Behandler ...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Nylige aktiviteter</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Oppbevaringspolicy</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serverinformasjon</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sikkerhetskopierer ...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Feil </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Delvis fullført</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Gjenoppretter ... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Tar øyeblikksbilde ...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og klokkeslett</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Kan ikke oppgradere warden-tjenesten. Kontakt Velmarins tekniske støtte for å få hjelp.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Oppgraderer databasen til warden-tjenesten. La dette vinduet være åpent hvis du vil at agenten skal starte automatisk etter oppgraderingen.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Kobler til serveren ... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Kobler fra ...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Koble til en sikkerhetskopiserver her</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Velkommen til veiviseren for Velmarin Harbrix-agenten</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Sikkerhetskopioppgaven din opprettes når du bekrefter</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Rediger type sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Godkjenningen mislyktes.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Kan ikke hente serverinformasjon. Kontakt Velmarins tekniske støtte.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Det er ikke tillatt å koble til en annen server. Logg av først for å bytte til en annen server.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internett-feil. Kontroller Internett-tilkoblingen. Hvis problemet vedvarer, ber du administratoren om å kontrollere Internett-statusen til serveren.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Kan ikke opprette oppgaven. Målet kan være kryptert eller ikke ligge på et Btrfs-volum. Kontakt administratoren for å få hjelp.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Oppgaven kan ikke opprettes på grunn av en uventet feil. Kontakt Velmarins tekniske støtte.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Kan ikke opprette oppgaven. Målet finnes ikke. Kontakt administratoren for å få hjelp.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Denne enheten er fjernet fra serveren. Kontakt administratoren for å få mer hjelp.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Det er ikke tillatt å bytte sikkerhetskopiserver.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Disken på serveren er full. Kontakt administratoren for å løse dette problemet.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Kan ikke redigere tilkoblingen.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Du har ikke tillatelse til å bruke denne tjenesten. (Årsak: %1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Bekreftelseskoden du skrev inn, er feil. Kontroller at du har skrevet inn riktig informasjon, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Uautorisert IP-adresse.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Denne IP-adressen har ikke tillatelse til å koble til. Skriv inn en gyldig IP-adresse.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Denne IP-adressen er blokkert fordi den har nådd maksimalt antall tillatte mislykkede påloggingsforsøk innenfor en bestemt tidsperiode. Kontakt systemadministratoren.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Kvoten er nådd på målet for sikkerhetskopien.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Målet for sikkerhetskopien er tomt for ledig plass.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Tjenesten kan ikke aktiveres på normal måte. Start enheten på nytt, og prøv igjen. Hvis problemet vedvarer, kontakter du Velmarins tekniske støtte. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Du har brukt opp lagringskvoten din. Kontakt administratoren for å få mer plass.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Kan ikke koble til domenet eller LDAP-serveren. Kontroller at domenet eller LDAP-serveren er slått på.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Domenet eller LDAP-serveren er slått av.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Kan ikke opprette oppgaven fordi mappen allerede inneholder sikkerhetskopidata. Koble til mappen på nytt først.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Ukjent feil. Kontakt Velmarins tekniske støtte.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Kontoen din er deaktivert.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Kontoen din er deaktivert. Kontakt administratoren.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Påloggingsrettighet kreves. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Finner ikke brukeren.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Brukernavnet du skrev inn, er endret. Kontakt administratoren for å få det gjeldende brukernavnet.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Brukernavnet eller passordet du skrev inn, er feil. Kontroller at du har skrevet inn riktig informasjon, og prøv på nytt.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Pakkeversjonen på serveren er eldre. Oppdater pakken på serveren, eller kontakt Velmarins tekniske støtte for å få hjelp.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Den gjeldende versjonen av agenten er eldre. Oppdater agenten.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Koblet til serveren %1 med kontoen %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Kan ikke oppdatere agenten.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 kjører.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Aktiver proxy-godkjenning</translation>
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
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelt oppsett</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Oppdag automatisk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-innstillinger</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Rediger tilkobling</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Serveren {server} ble lagt til.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>vSphere-verten {server} ble lagt til.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Overføringshastighet for enheten {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Dedupliseringshastighet for oppgaven {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Malen {template} ble brukt på enheten {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Enheten {device_name} er koblet til.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Dedupliseringen for enheten {device_name} ble avbrutt.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Dedupliseringen for enheten {device_name} mislyktes.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Dedupliseringen for enheten {device_name} har startet.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Dedupliseringen for enheten {device_name} er fullført.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Den virtuelle maskinen til enheten {device_name} ble eksportert.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Enheten {device_name} logget av.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Finner ikke enheten {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Enheten {device_name} er frakoblet.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Enheten {device_name} ble åpnet i Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>PC-en {device_name} er frakoblet.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Enheten {device_name} ble fjernet.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>En annen sikkerhetskopioppgave kjører.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>En annen gjenopprettingsoppgave kjører.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Godkjenning med SSH-nøkkelen mislyktes.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Tilkoblingen ble avbrutt.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Tilkoblingen ble avvist.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Kan ikke løse vertsnavnet.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Det oppstod en databasefeil.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Sikkerhetskopilageret mangler.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Oppgraderingen mislyktes.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Kvoten er ikke tilstrekkelig.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Kan ikke lese filen.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Kan ikke angi tilgangskontrollisten.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Kan ikke angi filattributtene.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Kan ikke skrive filen.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Kan ikke vise innholdet i mappen.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Filnavnet er for langt.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Filtypen støttes ikke.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Mappen er ugyldig.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Ingen tillatelse til å få tilgang til mappen.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Tillatelsene for mappen er utilstrekkelige.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Mappetypen støttes ikke.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Mappen er i bruk.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH-nøkkelen er ugyldig.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH-nøkkelen er ugyldig, eller passordfrasen mangler.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiserer ...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Det oppstod en inn-/utdatafeil.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Det oppstod en Internett-feil.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Operasjonen ble avbrutt.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Verdien er ugyldig.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Kontoen er ugyldig.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Volumet er ugyldig.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Kan ikke vise modulene.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Finner ikke den lokale sikkerhetskopimappen.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Den lokale banen finnes allerede.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Den lokale banen er en mappe.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Ingen tillatelse til å få tilgang til den lokale banen.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Det er ikke nok lokal plass.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Den lokale banen er ikke en mappe.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Finner ikke den lokale banen.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Det finnes ingen rute til verten.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Ingen versjon er tilgjengelig.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Ingen SSH-nøkkel er valgt.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Tilgangskontrollister støttes ikke.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Utvidede attributter støttes ikke.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Oppgaven {task} ble opprettet.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Sikkerhetskopimappen for oppgaven {task} ble endret.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Båndbreddeinnstillingen for oppgaven {task} ble endret.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Oppgaven {task} fikk det nye navnet {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Tidsplanen for oppgaven {task} ble slått av.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Tidsplanen for oppgaven {task} ble slått på.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Oppgaven {task} ble fjernet.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Bare en del av filene ble overført.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Operasjonen støttes ikke.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Kan ikke angi tilgangskontrollisten for {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Kan ikke angi attributtene for {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Tilgang nektet.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Tillatelsene for den eksterne mappen er utilstrekkelige.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Sikkerhetskopilageret ble flyttet.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Finner ikke rsync-kommandoen.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>En sikkerhetskopioppgave kjører allerede.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>En gjenopprettingsoppgave kjører allerede.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Det oppstod en serverfeil.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Finner ikke sikkerhetskopimappen på serveren.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Serveren avviste denne IP-adressen.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Serverenheten eller -ressursen er opptatt.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Serveren er deaktivert.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Banen finnes allerede på serveren.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Serveren mottok et ugyldig alternativ.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Serverbanen er en mappe.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Ingen tillatelse på serveren.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Det er ikke nok plass på serveren.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Serverbanen er ikke en mappe.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Finner ikke serverbanen.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Serveren er frakoblet.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Serveren er i bruk.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Kan ikke angi attributtene.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Typen delt mappe støttes ikke.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Den delte mappen er ikke montert.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Det er ikke nok plass.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Kan ikke laste opp SSH-nøkkelen.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Den sikre tilkoblingen ble avvist.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Kan ikke bekrefte sertifikatet.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Det oppstod en systemfeil.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Kan ikke kjøre oppgaven.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Oppgavenavnet er allerede i bruk.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Tilkoblingstesten mislyktes.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Tidsavbrudd for operasjonen.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Det oppstod for mange feil.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Kan ikke koble til tjenesten.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Det oppstod en ukjent feil.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Ukjent modul.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Oppgraderer ...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Skyggekopitjenesten er i en ugyldig tilstand.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Lagringsplassen for skyggekopier er full.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Finner ikke skyggekopien.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Skyggekopitjenesten støtter ikke denne operasjonen.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Versjonen av den virtuelle maskinen er ikke kompatibel.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Det oppstod en ukjent intern feil. Kontakt Velmarins tekniske støtte.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Jobbkøen kjører ikke.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Monteringsmappen {path} finnes allerede.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Banen {path} ble sikkerhetskopiert.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Kan ikke sikkerhetskopiere attributtene til {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Kan ikke sikkerhetskopiere {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Banen {path} ble lastet ned.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Gjenopprettingsbanen {path} ble gjenopprettet.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Kan ikke gjenopprette attributtene til {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Gjenopprettingen av {path} ble avbrutt.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Kan ikke opprette gjenopprettingsbanen {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Banen {path} ble overskrevet (banen finnes allerede).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Banen {path} ble hoppet over (banen finnes allerede).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Henter enhetsinformasjon.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Kan ikke opprette oppgaven på grunn av en intern feil.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Kan ikke opprette oppgaven: kvoten er nådd på målet for sikkerhetskopien.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Kan ikke opprette oppgaven: målet for sikkerhetskopien er tomt for ledig plass.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Kan ikke opprette oppgaven: den delte mappen {share_name} finnes ikke.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Kan ikke opprette oppgaven: mappen inneholder allerede sikkerhetskopidata.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Det oppstod en databasefeil på enheten {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Enheten {device_name} oppgraderes.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Kan ikke lese øyeblikksbildet. Kontroller diskene på enheten for å utelukke sporfeil. (Feilkode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Kan ikke opprette filen {path}. (Feilkode: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Data for {path} mangler ved forskyvning {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Prøver gjenopprettingen av {path} på nytt.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Kan ikke skrive filen {path}. (Feilkode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Finner ikke øyeblikksbildet av {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Øyeblikksbilde av {volume_name} er tatt.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Kan ikke ta øyeblikksbilde av {volume_name}. (Feilkode: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Øyeblikksbildesett for {volume_name} er tatt.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Kan ikke ta øyeblikksbildesett for {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Begynner å ta et øyeblikksbildesett for {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Begynner å ta et øyeblikksbilde av {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Sikkerhetskopioppgaven {task} ble utløst av en hendelse.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Enhetsinformasjonen er lastet opp.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Kan ikke laste opp enhetsinformasjonen.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Begynner å laste opp enhetsinformasjon.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Voluminnholdet i {volume_name} er lest og lastet opp.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Kan ikke lese og laste opp voluminnholdet i {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Begynner å lese og laste opp voluminnholdet i {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Kan ikke åpne sikkerhetskopibildet.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Dataene på målet for sikkerhetskopien er skadet. Fjern oppgavene manuelt fra målet.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Dataene for {path} på målet for sikkerhetskopien er skadet.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Det oppstod en uventet feil under tilgang til filer på målet for sikkerhetskopien.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Utilstrekkelige tillatelser til å få tilgang til enkelte undermapper eller filer i den delte målmappen.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Kvoten er nådd på systemvolumet til sikkerhetskopiserveren.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Systemvolumet til sikkerhetskopiserveren er tomt for ledig plass.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Databasen til målet for sikkerhetskopien mangler.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Målmappen for sikkerhetskopien mangler.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Målmappen for sikkerhetskopien {path} mangler.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Versjonsmappen på målet for sikkerhetskopien mangler.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Målet for sikkerhetskopien ligger på et skrivebeskyttet filsystem.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Målet for sikkerhetskopien mangler.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Det oppstod en feil med en virtuell disk.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>En operasjon på en virtuell disk prøves på nytt.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Kan ikke koble til på nytt: dataene er skadet.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Kan ikke koble til på nytt: det er ikke nok plass.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Kan ikke koble til på nytt: tilgang nektet.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Kan ikke koble til målet for sikkerhetskopien {share_name} på nytt.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Målet for sikkerhetskopien {share_name} ble koblet til på nytt.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Serveren {server} ble fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Kan ikke fjerne serveren {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Begynner å fjerne serveren {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Kan ikke fjerne den virtuelle maskinen {vm} fra oppgaven {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Den virtuelle maskinen {vm} ble fjernet fra oppgaven {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Begynner å fjerne den virtuelle maskinen {vm} fra oppgaven {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Gjenopprettingsoppgaven {task} ble avbrutt.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Gjenopprettingsoppgaven {task} er i konflikt med en annen oppgave.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Gjenopprettingsoppgaven {task} mislyktes.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Gjenopprettingsoppgaven {task} er fullført.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Gjenopprettingsoppgaven {task} er delvis fullført.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Gjenopprettingsoppgaven {task} har startet.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Finner ikke gjenopprettingsoppgaven {task}.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Finner ikke versjonen av gjenopprettingsoppgaven {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Gjenopprettingsoppgaven {task} er fullført med advarsler.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Kan ikke slette versjonen: den blir allerede slettet.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Kan ikke slette versjonen: den blir gjenopprettet.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Kan ikke slette versjonen: operasjonen er ikke tillatt.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Kan ikke slette versjonen på grunn av en ukjent feil.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Den delte mappen {share_name} ble slettet.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Banen til den delte mappen {share_name} ble endret.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Den delte mappen {share_name} fikk det nye navnet {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Dataene er skadet.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Lagringen er opptatt.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Lagringen {share_name} ble opprettet.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Lagringen {share_name} ble fjernet.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>En annen sikkerhetskopiering av oppgaven {task} kjører.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Sikkerhetskopioppgaven {task} er i konflikt med en annen oppgave.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Sikkerhetskopioppgaven {task} ble avbrutt.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Opplastingen av hurtigbufrede data for oppgaven {task} ble avbrutt.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Sikkerhetskopioppgaven {task} ble avbrutt fordi enheten er frakoblet.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Sikkerhetskopioppgaven {task} ble opprettet.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Dedupliseringen for oppgaven {task} ble avbrutt.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Dedupliseringen for oppgaven {task} mislyktes.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Dedupliseringen for oppgaven {task} er fullført.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Dedupliseringen for oppgaven {task} er delvis fullført.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Dedupliseringen for oppgaven {task} har startet.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Oppgaven {task} blir slettet.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Kan ikke slette sikkerhetskopidataene for oppgaven {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Sikkerhetskopioppgaven {task} mislyktes.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Kan ikke eksportere innstillingene for oppgaven {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Sikkerhetskopioppgaven {task} er fullført.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Oppgaven {task} har ikke tillatelse til å kjøre.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Oppgaven {task} har ikke tillatelse til å kjøre mens den kopieres.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Sikkerhetskopioppgaven {task} er delvis fullført.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Sikkerhetskopioppgaven {task} ble satt på pause.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Sikkerhetskopioppgaven {task} ble satt på pause av sikkerhetskopivinduet.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Sikkerhetskopioppgaven {task} ble fjernet.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Sikkerhetskopioppgaven {task} ble gjenopptatt.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Sikkerhetskopioppgaven {task} har startet.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Sikkerhetskopioppgaven {task} ble startet av en hendelse.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Kan ikke slette målet for sikkerhetskopien for oppgaven {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Målet for sikkerhetskopien for oppgaven {task} ble slettet.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Begynner å slette målet for sikkerhetskopien for oppgaven {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>En bekreftelse av oppgaven {task} kjører.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Kan ikke slette en versjon av oppgaven {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>En versjon av oppgaven {task} ble slettet.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Begynner å slette en versjon av oppgaven {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Oppgaven {task} ble tilbakestilt til en tidligere versjon.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Gamle versjoner av oppgaven {task} ble rotert.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Sikkerhetskopioppgaven {task} er fullført med advarsler.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Malen {template} ble opprettet.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Malen {template} ble endret.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Malen {template} fikk det nye navnet {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Malen {template} ble fjernet.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Det oppstod en ukjent intern feil.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Biblioteket for virtuelle disker støtter ikke komprimering.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Biblioteket for virtuelle disker støtter ikke kryptering.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Kan ikke aktivere videokodeken for oppgaven {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Bekreftelsen av sikkerhetskopien for oppgaven {task} ble avbrutt.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Kan ikke ta skjermbilder for enheten {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Kan ikke ta opp direktevideo for oppgaven {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Bekreftelse av sikkerhetskopien støttes ikke for oppgaven {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Bekreftelsen av sikkerhetskopien for oppgaven {task} mislyktes.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Kan ikke teste tilgjengeligheten til sikkerhetskopifiler for enheten {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Bekreftelsen av sikkerhetskopien for oppgaven {task} er delvis fullført.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Skjermbildet for enheten {device_name} er ferdig.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Bekreftelsen av sikkerhetskopien for oppgaven {task} har startet.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Bekreftelsen av sikkerhetskopien for oppgaven {task} er fullført.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Det finnes ingen klynge i Pemberlin. Opprett en klynge først, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin har ikke noe volum med samme navn for oppgaven {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin er ikke installert.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin må oppgraderes.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Godkjenning mot {server} mislyktes.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Sikkerhetskopieringen av den virtuelle maskinen {vm} ble avbrutt.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>Datalageret til den virtuelle maskinen {vm} er tomt for ledig plass.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Sikkerhetskopierer disken {disk} på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Sikkerhetskopieringen av den virtuelle maskinen {vm} mislyktes.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Sikkerhetskopieringen av den virtuelle maskinen {vm} er fullført.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Sikkerhetskopierer innstillingene for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Sikkerhetskopieringen av den virtuelle maskinen {vm} har startet.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Bekreftelsen av den virtuelle maskinen {vm} ble avbrutt.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Bekreftelsen av den virtuelle maskinen {vm} mislyktes.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Bekreftelsen av den virtuelle maskinen {vm} er fullført.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Bekreftelsen av den virtuelle maskinen {vm} har startet.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Sporing av endrede blokker ble aktivert for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Kan ikke aktivere sporing av endrede blokker for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Kan ikke koble til {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Det blir tatt en full sikkerhetskopi av den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Finner ikke den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Kjører skriptet etter øyeblikksbilde på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skriptet etter øyeblikksbilde mislyktes på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skriptet etter øyeblikksbilde mislyktes på den virtuelle maskinen {vm}; feilen ignoreres.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Kjører skriptet før øyeblikksbilde på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Skriptet før øyeblikksbilde mislyktes på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Skriptet før øyeblikksbilde mislyktes på den virtuelle maskinen {vm}; feilen ignoreres.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Et skript mislyktes på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Et skript på den virtuelle maskinen {vm} returnerte ikke noe resultat.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Skript kan ikke kjøres på den virtuelle maskinen {vm} uten gjesteverktøyene.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Skript er ikke tillatt på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Finner ikke skriptbanen på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Kan ikke laste opp skriptet til den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Sertifikatets avtrykk for {server} samsvarer ikke.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Migreringsoppgaven {task} ble avbrutt.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Migreringsoppgaven {task} mislyktes.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Migreringsoppgaven {task} er fullført.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Migreringsoppgaven {task} er delvis fullført.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Migreringsoppgaven {task} har startet.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Migreringsoppgaven {task} har startet for flere virtuelle maskiner.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Migreringen av den virtuelle maskinen {vm} ble avbrutt.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Migreringen av den virtuelle maskinen {vm} mislyktes.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Migreringen av den virtuelle maskinen {vm} er fullført.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Migreringen av den virtuelle maskinen {vm} har startet.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Migreringsoppgaven {task} er fullført med advarsler.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>vSphere-verten {server} ble fjernet.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Gjenopprettingen av den virtuelle maskinen {vm} ble avbrutt.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Tidsavbrudd under oppretting av en disk for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Oppretter den delte mappen for gjenoppretting av den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Gjenoppretter disken {disk} på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Gjenopprettingen av den virtuelle maskinen {vm} mislyktes.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Overfører filer for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Gjenopprettingen av den virtuelle maskinen {vm} er fullført.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Gjestesystemet på den virtuelle maskinen {vm} er tomt for ledig plass.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Laster inn postene for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Kan ikke montere den delte mappen for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Fildelingstjenesten mislyktes for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Operativsystemet på den virtuelle maskinen {vm} støttes ikke.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Gjenoppretter innstillingene for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Gjenopprettingen av den virtuelle maskinen {vm} har startet.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Gjenopprettingen av den virtuelle maskinen {vm} venter på at en migrering skal stoppe.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Oppretter datalageret for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Oppretter mappen for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Slår på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrerer den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Fjerner den motstridende virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Kan ikke sende forespørselen til {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Disker som ikke støttes, på den virtuelle maskinen {vm} ble hoppet over.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Disker som ikke støttes, på den virtuelle maskinen {vm} blir hoppet over.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Disken {disk} på den virtuelle maskinen {vm} støttes ikke og ble hoppet over.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Disken {disk} på den virtuelle maskinen {vm} støttes ikke og blir hoppet over.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Øyeblikksbildet av den virtuelle maskinen {vm} ble fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Kan ikke fjerne øyeblikksbildet av den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Det ble tatt et øyeblikksbilde av den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Kan ikke ta et øyeblikksbilde av den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Overføringshastighet for den virtuelle maskinen {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Kan ikke koble til {server} over SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Oppgaven {task} for virtuelle maskiner ble opprettet.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Oppgaven {task} for virtuelle maskiner er delvis fullført.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Oppgaven {task} for virtuelle maskiner ble fjernet.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Overføringen av den virtuelle maskinen {vm} er fullført.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Overføringsmodusen {mode} ble valgt for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Kan ikke velge en overføringsmodus for den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Overføringen av den virtuelle maskinen {vm} har startet.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Kan ikke starte overføringen av den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin returnerte en feil.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Kan ikke slå av den virtuelle maskinen i Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Kan ikke slå på den virtuelle maskinen i Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Kan ikke slå på den virtuelle maskinen på den valgte Pemberlin-verten.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Gjesteverktøyene er ikke installert på den virtuelle maskinen {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Aktiver oppbevaring av sikkerhetskopier</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dager</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Behold den nyeste versjonen fra dagen i</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Behold versjoner etter dag, uke, måned og år</translation>
    </message>
    <message>
        <source>months</source>
        <translation>måneder</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Behold den nyeste versjonen fra måneden i</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Versjoner som faller inn under mer enn én regel, beholdes bare én gang.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>uker</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Behold den nyeste versjonen fra uken i</translation>
    </message>
    <message>
        <source>years</source>
        <translation>år</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Behold den nyeste versjonen fra året i</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Behold alle versjonene i</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Behold versjoner etter reglene nedenfor</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Bruk en oppbevaringspolicy</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Behold alle versjoner</translation>
    </message>
</context>
</TS>
