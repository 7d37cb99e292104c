<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Riprova connessione</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Modifica connessione</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Visualizza stato del backup</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Questa applicazione è già aperta da un altro utente.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Portale di ripristino</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Cambia il tipo di backup</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>L'agente Harbrix esegue il backup di questo dispositivo sul server di backup.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Indirizzo del server:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destinazione del backup</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Tipo di origine del backup</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Backup bare-metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Volume personalizzato %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Backup dei volumi di sistema</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Volumi di sistema</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Tipo di backup</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Server fisico</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Dopo la disconnessione, la connessione da questo dispositivo verrà interrotta. Continuare?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>La chiusura di questa applicazione non arresta il servizio warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Per continuare, immettere il nome utente e la password dell'amministratore.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Per continuare, accedere con il proprio account</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Ultimo backup:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Prossimo backup:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Nessuna pianificazione di backup</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Accedere prima a Orla e configurare la verifica in due passaggi.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Immettere un codice di verifica di 6 cifre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Gruppi autorizzati al ripristino </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Utenti autorizzati al ripristino</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Attività recenti</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Criterio di conservazione</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informazioni sul server</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Errore </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Completato parzialmente</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Ripristino in corso... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Creazione snapshot in corso...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Impossibile aggiornare il servizio warden. Contattare il supporto tecnico di Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Aggiornamento del database di warden in corso. Per avviare automaticamente l'agente al termine dell'aggiornamento, lasciare aperta questa finestra.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Connessione al server in corso... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnessione in corso...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Connettersi qui a un server di backup</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Benvenuti nella procedura guidata dell'agente Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>L'attività di backup verrà creata dopo la conferma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Modifica tipo di backup</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autenticazione non riuscita.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Impossibile recuperare le informazioni sul server. Contattare il supporto tecnico di Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>La connessione a un server diverso non è consentita. Per passare a un altro server, disconnettersi prima.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Errore di Internet. Controllare la connessione a Internet. Se il problema persiste, chiedere all'amministratore di controllare la connessione a Internet del server.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Impossibile creare l'attività. La destinazione potrebbe essere crittografata o non trovarsi su un volume Btrfs. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Impossibile creare l'attività a causa di un errore imprevisto. Contattare il supporto tecnico di Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Impossibile creare l'attività. La destinazione non esiste. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Il dispositivo corrente è stato rimosso dal server. Per ulteriore assistenza, contattare l'amministratore.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Non è consentito cambiare il server di backup.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Il disco del server è pieno. Contattare l'amministratore per risolvere il problema.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Impossibile modificare la connessione.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Non si dispone dell'autorizzazione per utilizzare questo servizio. (Motivo:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Il codice di verifica immesso non è corretto. Verificare di aver immesso le informazioni corrette e riprovare.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Indirizzo IP non autorizzato.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Questo indirizzo IP non è autorizzato alla connessione. Immettere un indirizzo IP valido.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Questo indirizzo IP è stato bloccato perché ha raggiunto il numero massimo di tentativi di accesso non riusciti consentiti in un determinato periodo di tempo. Contattare l'amministratore di sistema.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Quota raggiunta nella destinazione del backup.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Spazio libero esaurito nella destinazione del backup.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Impossibile attivare normalmente il servizio. Riavviare il dispositivo e riprovare. Se il problema persiste, contattare il supporto tecnico di Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>La quota di capacità è esaurita. Contattare l'amministratore per ottenere altro spazio.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Impossibile connettersi al dominio o al server LDAP. Verificare che il dominio o il server LDAP sia attivo.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Il dominio o il server LDAP non è attivo.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Impossibile creare l'attività perché la cartella contiene già dati di backup. Ricollegare prima la cartella.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Errore sconosciuto. Contattare il supporto tecnico di Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>L'account è stato disabilitato.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>L'account è stato disabilitato. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>È richiesto il privilegio di accesso. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Utente non trovato.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Il nome utente immesso è stato modificato. Contattare l'amministratore per conoscere il nome utente aggiornato.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Il nome utente o la password immessi non sono corretti. Verificare di aver immesso le informazioni corrette e riprovare.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>La versione del pacchetto sul server è meno recente. Aggiornare il pacchetto sul server o contattare il supporto tecnico di Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>La versione corrente dell'agente è meno recente. Aggiornare l'agente.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Connesso al server %1 tramite l'account %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Impossibile aggiornare l'agente.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 è in esecuzione.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Abilita autenticazione proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP del server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configurazione manuale</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Modifica connessione</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Il server {server} è stato aggiunto.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>L'host vSphere {server} è stato aggiunto.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Velocità di trasferimento del dispositivo {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Velocità di deduplicazione dell'attività {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Il modello {template} è stato applicato al dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Il dispositivo {device_name} si è connesso.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>La deduplicazione del dispositivo {device_name} è stata annullata.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>La deduplicazione del dispositivo {device_name} non è riuscita.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>La deduplicazione del dispositivo {device_name} è stata avviata.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>La deduplicazione del dispositivo {device_name} è stata completata.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>La macchina virtuale del dispositivo {device_name} è stata esportata.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Il dispositivo {device_name} si è disconnesso.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Dispositivo {device_name} non trovato.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Il dispositivo {device_name} è offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Il dispositivo {device_name} è stato aperto in Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>Il PC {device_name} è offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Il dispositivo {device_name} è stato rimosso.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>È in esecuzione un'altra attività di backup.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>È in esecuzione un'altra attività di ripristino.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Autenticazione con la chiave SSH non riuscita.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>La connessione è stata interrotta.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>La connessione è stata rifiutata.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Impossibile risolvere il nome host.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Si è verificato un errore del database.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Il repository di backup non è presente.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Aggiornamento non riuscito.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>La quota non è sufficiente.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Impossibile impostare l'elenco di controllo di accesso.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Impossibile impostare gli attributi del file.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Impossibile elencare il contenuto della cartella.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Il tipo di file non è supportato.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>La cartella non è valida.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Autorizzazione di accesso alla cartella mancante.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Le autorizzazioni della cartella sono insufficienti.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Il tipo di cartella non è supportato.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>La cartella è in uso.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>La chiave SSH non è valida.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>La chiave SSH non è valida o manca la passphrase.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inizializzazione in corso...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Si è verificato un errore di input/output.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Si è verificato un errore di Internet.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>L'operazione è stata interrotta.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Il valore non è valido.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>L'account non è valido.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Il volume non è valido.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Impossibile elencare i moduli.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Cartella di backup locale non trovata.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Il percorso locale esiste già.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Il percorso locale è una cartella.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Autorizzazione di accesso al percorso locale mancante.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Spazio locale insufficiente.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Il percorso locale non è una cartella.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Percorso locale non trovato.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Nessuna route verso l'host.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Nessuna versione disponibile.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Nessuna chiave SSH selezionata.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Gli elenchi di controllo di accesso non sono supportati.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Gli attributi estesi non sono supportati.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>L'attività {task} è stata creata.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>La cartella di backup dell'attività {task} è stata modificata.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>L'impostazione della larghezza di banda dell'attività {task} è stata modificata.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>L'attività {task} è stata rinominata in {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>La pianificazione dell'attività {task} è stata disattivata.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>La pianificazione dell'attività {task} è stata attivata.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>L'attività {task} è stata rimossa.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>È stata trasferita solo una parte dei file.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>L'operazione non è supportata.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Impossibile impostare l'elenco di controllo di accesso di {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Impossibile impostare gli attributi di {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Autorizzazione negata.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Le autorizzazioni della cartella remota sono insufficienti.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Il repository di backup è stato spostato.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Comando rsync non trovato.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Un'attività di backup è già in esecuzione.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Un'attività di ripristino è già in esecuzione.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Si è verificato un errore del server.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Cartella di backup sul server non trovata.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Il server ha rifiutato questo indirizzo IP.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Il dispositivo o la risorsa del server è occupato.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Il server è disabilitato.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Il percorso esiste già sul server.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Il server ha ricevuto un'opzione non valida.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Il percorso del server è una cartella.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Autorizzazione mancante sul server.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Spazio insufficiente sul server.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Il percorso del server non è una cartella.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Percorso del server non trovato.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Il server è offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Il server è in uso.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Impossibile impostare gli attributi.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Il tipo di cartella condivisa non è supportato.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>La cartella condivisa non è montata.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Spazio insufficiente.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Impossibile caricare la chiave SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>La connessione protetta è stata rifiutata.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Impossibile verificare il certificato.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Si è verificato un errore di sistema.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Impossibile eseguire l'attività.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Il nome dell'attività è già in uso.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Test di connessione non riuscito.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Timeout dell'operazione.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Si sono verificati troppi errori.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Impossibile connettersi al servizio.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Modulo sconosciuto.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Il servizio Copia Shadow del volume è in uno stato non valido.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>L'archivio delle copie shadow è pieno.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Copia shadow non trovata.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Il servizio Copia Shadow del volume non supporta questa operazione.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>La versione della macchina virtuale non è compatibile.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Si è verificato un errore interno sconosciuto. Contattare il supporto tecnico di Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>La coda dei processi non è in esecuzione.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>La cartella di montaggio {path} esiste già.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Backup del percorso {path} eseguito.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Impossibile eseguire il backup degli attributi di {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Impossibile eseguire il backup di {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Il percorso {path} è stato scaricato.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Percorso di ripristino {path} ripristinato.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Impossibile ripristinare gli attributi di {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Il ripristino di {path} è stato annullato.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Impossibile creare il percorso di ripristino {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Il percorso {path} è stato sovrascritto (il percorso esiste già).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Il percorso {path} è stato ignorato (il percorso esiste già).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Recupero delle informazioni sul dispositivo.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Impossibile creare l'attività a causa di un errore interno.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Impossibile creare l'attività: quota raggiunta nella destinazione del backup.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Impossibile creare l'attività: spazio libero esaurito nella destinazione del backup.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Impossibile creare l'attività: la cartella condivisa {share_name} non esiste.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Impossibile creare l'attività: la cartella contiene già dati di backup.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Si è verificato un errore del database sul dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Aggiornamento del dispositivo {device_name} in corso.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Impossibile leggere lo snapshot. Controllare i dischi del dispositivo per escludere errori di traccia. (Codice errore: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Impossibile creare il file {path}. (Codice errore: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Dati di {path} mancanti all'offset {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Nuovo tentativo di ripristino di {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Impossibile scrivere il file {path}. (Codice errore: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Impossibile trovare lo snapshot di {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Snapshot di {volume_name} creato correttamente.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Impossibile creare uno snapshot di {volume_name}. (Codice errore: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Set di snapshot di {volume_name} creato correttamente.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Impossibile creare il set di snapshot di {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Avvio della creazione di un set di snapshot di {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Avvio della creazione di uno snapshot di {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>L'attività di backup {task} è stata attivata da un evento.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Informazioni sul dispositivo caricate correttamente.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Impossibile caricare le informazioni sul dispositivo.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Avvio del caricamento delle informazioni sul dispositivo.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Contenuto del volume {volume_name} letto e caricato correttamente.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Impossibile leggere e caricare il contenuto del volume {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Avvio della lettura e del caricamento del contenuto del volume {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Impossibile aprire l'immagine di backup.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>I dati nella destinazione del backup sono danneggiati. Rimuovere manualmente le attività dalla destinazione.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>I dati di {path} nella destinazione del backup sono danneggiati.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Si è verificato un errore imprevisto durante l'accesso ai file nella destinazione del backup.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Autorizzazioni insufficienti per accedere ad alcune sottocartelle o file nella cartella condivisa di destinazione.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Quota raggiunta sul volume di sistema del server di backup.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Spazio libero esaurito sul volume di sistema del server di backup.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Il database della destinazione del backup non è presente.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>La cartella di destinazione del backup non è presente.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>La cartella di destinazione del backup {path} non è presente.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>La cartella delle versioni nella destinazione del backup non è presente.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>La destinazione del backup si trova in un file system di sola lettura.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>La destinazione del backup non è presente.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Si è verificato un errore del disco virtuale.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Nuovo tentativo di un'operazione sul disco virtuale in corso.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Impossibile ricollegare: i dati sono danneggiati.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Impossibile ricollegare: spazio insufficiente.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Impossibile ricollegare: autorizzazione negata.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Impossibile ricollegare la destinazione del backup {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>La destinazione del backup {share_name} è stata ricollegata.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Il server {server} è stato rimosso.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Impossibile rimuovere il server {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Avvio della rimozione del server {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Impossibile rimuovere la macchina virtuale {vm} dall'attività {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>La macchina virtuale {vm} è stata rimossa dall'attività {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Avvio della rimozione della macchina virtuale {vm} dall'attività {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>L'attività di ripristino {task} è stata annullata.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>L'attività di ripristino {task} è in conflitto con un'altra attività.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>L'attività di ripristino {task} non è riuscita.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>L'attività di ripristino {task} è stata completata.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>L'attività di ripristino {task} è stata completata parzialmente.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>L'attività di ripristino {task} è stata avviata.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Attività di ripristino {task} non trovata.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Versione dell'attività di ripristino {task} non trovata.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>L'attività di ripristino {task} è stata completata con avvisi.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Impossibile eliminare la versione: eliminazione già in corso.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Impossibile eliminare la versione: ripristino in corso.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Impossibile eliminare la versione: operazione non consentita.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Impossibile eliminare la versione a causa di un errore sconosciuto.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>La cartella condivisa {share_name} è stata eliminata.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Il percorso della cartella condivisa {share_name} è stato modificato.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>La cartella condivisa {share_name} è stata rinominata in {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>I dati sono danneggiati.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Lo storage è occupato.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Lo storage {share_name} è stato creato.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Lo storage {share_name} è stato rimosso.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>È in esecuzione un altro backup dell'attività {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>L'attività di backup {task} è in conflitto con un'altra attività.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>L'attività di backup {task} è stata annullata.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Il caricamento dei dati nella cache per l'attività {task} è stato annullato.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>L'attività di backup {task} è stata annullata perché il dispositivo è offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>L'attività di backup {task} è stata creata.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>La deduplicazione dell'attività {task} è stata annullata.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>La deduplicazione dell'attività {task} non è riuscita.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>La deduplicazione dell'attività {task} è stata completata.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>La deduplicazione dell'attività {task} è stata completata parzialmente.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>La deduplicazione dell'attività {task} è stata avviata.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Eliminazione dell'attività {task} in corso.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Impossibile eliminare i dati di backup dell'attività {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>L'attività di backup {task} non è riuscita.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Impossibile esportare le impostazioni dell'attività {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>L'attività di backup {task} è stata completata.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>L'esecuzione dell'attività {task} non è consentita.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>L'esecuzione dell'attività {task} non è consentita durante la copia.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>L'attività di backup {task} è stata completata parzialmente.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>L'attività di backup {task} è stata sospesa.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>L'attività di backup {task} è stata sospesa dalla finestra di backup.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>L'attività di backup {task} è stata rimossa.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>L'attività di backup {task} è stata ripresa.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>L'attività di backup {task} è stata avviata.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>L'attività di backup {task} è stata avviata da un evento.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Impossibile eliminare la destinazione del backup dell'attività {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>La destinazione del backup dell'attività {task} è stata eliminata.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Avvio dell'eliminazione della destinazione del backup dell'attività {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>È in corso una verifica dell'attività {task}.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Impossibile eliminare una versione dell'attività {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Una versione dell'attività {task} è stata eliminata.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Avvio dell'eliminazione di una versione dell'attività {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>L'attività {task} è stata riportata a una versione precedente.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Le versioni meno recenti dell'attività {task} sono state ruotate.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>L'attività di backup {task} è stata completata con avvisi.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Il modello {template} è stato creato.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Il modello {template} è stato modificato.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Il modello {template} è stato rinominato in {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Il modello {template} è stato rimosso.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Si è verificato un errore interno sconosciuto.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>La libreria dei dischi virtuali non supporta la compressione.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>La libreria dei dischi virtuali non supporta la crittografia.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Impossibile attivare il codec video per l'attività {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>La verifica del backup per l'attività {task} è stata annullata.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Impossibile acquisire le schermate del dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Impossibile registrare il video live per l'attività {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>La verifica del backup non è supportata per l'attività {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>La verifica del backup per l'attività {task} non è riuscita.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Impossibile verificare la disponibilità dei file di backup del dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>La verifica del backup per l'attività {task} è stata completata parzialmente.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>La schermata del dispositivo {device_name} è pronta.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>La verifica del backup per l'attività {task} è stata avviata.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>La verifica del backup per l'attività {task} è stata completata.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>In Pemberlin non esiste alcun cluster. Creare prima un cluster e riprovare.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>In Pemberlin non esiste un volume con lo stesso nome per l'attività {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin non è installato.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>È necessario aggiornare Pemberlin.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Autenticazione su {server} non riuscita.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Il backup della macchina virtuale {vm} è stato annullato.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>Spazio libero esaurito nel datastore della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Backup del disco {disk} della macchina virtuale {vm} in corso.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Il backup della macchina virtuale {vm} non è riuscito.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Il backup della macchina virtuale {vm} è stato completato.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Backup delle impostazioni della macchina virtuale {vm} in corso.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Il backup della macchina virtuale {vm} è stato avviato.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>La verifica della macchina virtuale {vm} è stata annullata.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>La verifica della macchina virtuale {vm} non è riuscita.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>La verifica della macchina virtuale {vm} è stata completata.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>La verifica della macchina virtuale {vm} è stata avviata.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Il rilevamento dei blocchi modificati è stato abilitato per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Impossibile abilitare il rilevamento dei blocchi modificati per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Impossibile connettersi a {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Verrà eseguito un backup completo della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Macchina virtuale {vm} non trovata.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Esecuzione dello script post-snapshot sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Lo script post-snapshot non è riuscito sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Lo script post-snapshot non è riuscito sulla macchina virtuale {vm}; l'errore viene ignorato.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Esecuzione dello script pre-snapshot sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Lo script pre-snapshot non è riuscito sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Lo script pre-snapshot non è riuscito sulla macchina virtuale {vm}; l'errore viene ignorato.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Uno script non è riuscito sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Uno script sulla macchina virtuale {vm} non ha restituito alcun risultato.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Impossibile eseguire script sulla macchina virtuale {vm} senza gli strumenti guest.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Gli script non sono consentiti sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Percorso dello script non trovato sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Impossibile caricare lo script sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>L'identificazione personale del certificato di {server} non corrisponde.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>L'attività di migrazione {task} è stata annullata.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>L'attività di migrazione {task} non è riuscita.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>L'attività di migrazione {task} è stata completata.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>L'attività di migrazione {task} è stata completata parzialmente.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>L'attività di migrazione {task} è stata avviata.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>L'attività di migrazione {task} è stata avviata per più macchine virtuali.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>La migrazione della macchina virtuale {vm} è stata annullata.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>La migrazione della macchina virtuale {vm} non è riuscita.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>La migrazione della macchina virtuale {vm} è stata completata.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>La migrazione della macchina virtuale {vm} è stata avviata.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>L'attività di migrazione {task} è stata completata con avvisi.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>L'host vSphere {server} è stato rimosso.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Il ripristino della macchina virtuale {vm} è stato annullato.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Timeout durante la creazione di un disco per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Creazione della cartella condivisa per il ripristino della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Ripristino del disco {disk} della macchina virtuale {vm} in corso.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Il ripristino della macchina virtuale {vm} non è riuscito.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Trasferimento dei file della macchina virtuale {vm} in corso.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Il ripristino della macchina virtuale {vm} è stato completato.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Spazio libero esaurito nel sistema guest della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Caricamento dei record della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Impossibile montare la cartella condivisa per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Errore del servizio di condivisione file per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Il sistema operativo della macchina virtuale {vm} non è supportato.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Ripristino delle impostazioni della macchina virtuale {vm} in corso.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Il ripristino della macchina virtuale {vm} è stato avviato.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Il ripristino della macchina virtuale {vm} è in attesa dell'arresto di una migrazione.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Creazione del datastore per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Creazione della cartella per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Accensione della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrazione della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Rimozione della macchina virtuale in conflitto {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Impossibile inviare la richiesta a {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>I dischi non supportati della macchina virtuale {vm} sono stati ignorati.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>I dischi non supportati della macchina virtuale {vm} verranno ignorati.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Il disco non supportato {disk} della macchina virtuale {vm} è stato ignorato.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Il disco non supportato {disk} della macchina virtuale {vm} verrà ignorato.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Lo snapshot della macchina virtuale {vm} è stato rimosso.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Impossibile rimuovere lo snapshot della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>È stato creato uno snapshot della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Impossibile creare uno snapshot della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Velocità di trasferimento della macchina virtuale {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Impossibile connettersi a {server} tramite SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>L'attività {task} per le macchine virtuali è stata creata.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>L'attività {task} per le macchine virtuali è stata completata parzialmente.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>L'attività {task} per le macchine virtuali è stata rimossa.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Il trasferimento della macchina virtuale {vm} è stato completato.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>È stata scelta la modalità di trasferimento {mode} per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Impossibile scegliere una modalità di trasferimento per la macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Il trasferimento della macchina virtuale {vm} è stato avviato.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Impossibile avviare il trasferimento della macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin ha restituito un errore.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Impossibile spegnere la macchina virtuale in Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Impossibile accendere la macchina virtuale in Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Impossibile accendere la macchina virtuale sull'host Pemberlin selezionato.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Gli strumenti guest non sono installati sulla macchina virtuale {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Abilita la conservazione dei backup</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Conserva l'ultima versione del giorno per</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Conserva le versioni per giorno, settimana, mese e anno</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Conserva l'ultima versione del mese per</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Le versioni che rientrano in più regole vengono conservate una sola volta.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>settimane</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Conserva l'ultima versione della settimana per</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Conserva l'ultima versione dell'anno per</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Conserva tutte le versioni per</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Conserva le versioni in base alle regole seguenti</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Applica un criterio di conservazione</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Conserva tutte le versioni</translation>
    </message>
</context>
</TS>
