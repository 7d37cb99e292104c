<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Verbindung erneut versuchen</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Verbindung bearbeiten</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Sicherungsstatus anzeigen</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Diese Anwendung wurde bereits von einem anderen Benutzer geöffnet.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Wiederherstellungsportal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Sicherungstyp ändern</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Der Harbrix-Agent sichert dieses Gerät auf dem Sicherungsserver.</translation>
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
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Sicherungsziel</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Art der Sicherungsquelle</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare-Metal-Sicherung</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Benutzerdefiniertes Volume %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Sicherung der Systemvolumes</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Systemvolumes</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Sicherungstyp</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Physischer Server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Nach der Abmeldung wird die Verbindung dieses Geräts getrennt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Das Schließen dieser Anwendung beendet den Warden-Dienst nicht. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Bitte geben Sie Benutzername und Passwort des Administrators ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Melden Sie sich mit Ihrem Konto an, um fortzufahren</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Letzte Sicherung:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Nächste Sicherung:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Kein Sicherungszeitplan</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Bitte melden Sie sich bei Orla an und richten Sie zuerst Ihre Bestätigung in zwei Schritten ein.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Geben Sie einen 6-stelligen Bestätigungscode ein</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Gruppen mit Berechtigung zur Wiederherstellung </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Benutzer mit Berechtigung zur Wiederherstellung</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Aufbewahrungsrichtlinie</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serverinformationen</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sicherung läuft...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Fehler </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Teilweise abgeschlossen</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Wiederherstellung läuft... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Snapshot wird erstellt...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Warden konnte nicht aktualisiert werden. Bitte wenden Sie sich an den technischen Support von Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Die Datenbank von Warden wird aktualisiert. Bitte lassen Sie dieses Fenster geöffnet, wenn der Agent nach der Aktualisierung automatisch starten soll.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Verbindung zum Server wird hergestellt... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Hier mit einem Sicherungsserver verbinden</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Willkommen beim Assistenten des Velmarin Harbrix-Agenten</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Ihre Sicherungsaufgabe wird nach der Bestätigung erstellt</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Sicherungstyp bearbeiten</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Authentifizierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Die Serverinformationen konnten nicht abgerufen werden. Bitte wenden Sie sich an den technischen Support von Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Eine Verbindung zu einem anderen Server ist nicht zulässig. Um zu einem anderen Server zu wechseln, melden Sie sich bitte zuerst ab.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internetfehler. Bitte prüfen Sie Ihre Internetverbindung. Besteht das Problem weiterhin, bitten Sie den Administrator, die Internetverbindung des Servers zu prüfen.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Die Aufgabe konnte nicht erstellt werden. Das Ziel ist möglicherweise verschlüsselt oder liegt nicht auf einem Btrfs-Volume. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Die Aufgabe kann wegen eines unerwarteten Fehlers nicht erstellt werden. Bitte wenden Sie sich an den technischen Support von Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Die Aufgabe konnte nicht erstellt werden. Das Ziel existiert nicht. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Das aktuelle Gerät wurde vom Server entfernt. Bitte wenden Sie sich für weitere Hilfe an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Ein Wechsel des Sicherungsservers ist nicht zulässig.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Der Datenträger auf dem Server ist voll. Bitte wenden Sie sich an den Administrator, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Die Verbindung konnte nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Sie sind nicht berechtigt, diesen Dienst zu nutzen. (Grund:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Der eingegebene Bestätigungscode ist falsch. Bitte prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Nicht autorisierte IP-Adresse.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Diese IP-Adresse ist für die Verbindung nicht autorisiert. Bitte geben Sie eine gültige IP-Adresse ein.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Diese IP-Adresse wurde gesperrt, weil innerhalb eines bestimmten Zeitraums die höchstzulässige Zahl fehlgeschlagener Anmeldeversuche erreicht wurde. Bitte wenden Sie sich an den Systemadministrator.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Das Kontingent am Sicherungsziel ist erreicht.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Am Sicherungsziel ist kein freier Speicherplatz mehr vorhanden.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Der Dienst kann nicht normal gestartet werden. Bitte starten Sie Ihr Gerät neu und versuchen Sie es erneut. Besteht das Problem weiterhin, wenden Sie sich an den technischen Support von Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Sie haben Ihr Speicherkontingent aufgebraucht. Bitte wenden Sie sich für zusätzlichen Speicherplatz an den Administrator.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Keine Verbindung zum Domänen- oder LDAP-Server möglich. Bitte stellen Sie sicher, dass der Domänen- oder LDAP-Server eingeschaltet ist.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Der Domänen- oder LDAP-Server ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Die Aufgabe kann nicht erstellt werden, weil der Ordner bereits Sicherungsdaten enthält. Bitte verknüpfen Sie den Ordner zuerst neu.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Unbekannter Fehler. Bitte wenden Sie sich an den technischen Support von Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Ihr Konto wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Ihr Konto wurde deaktiviert. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Eine Anmeldeberechtigung ist erforderlich. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Benutzer nicht gefunden.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Der eingegebene Benutzername wurde geändert. Bitte erfragen Sie den aktuellen Benutzernamen beim Administrator.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Der eingegebene Benutzername oder das Passwort ist falsch. Bitte prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Die Paketversion auf dem Server ist älter. Bitte aktualisieren Sie das Paket auf dem Server oder wenden Sie sich an den technischen Support von Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Die Version des Agenten ist älter. Bitte aktualisieren Sie den Agenten.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Mit dem Server %1 über das Konto %2 verbunden.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Der Agent konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 wird ausgeführt.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Proxy-Authentifizierung aktivieren</translation>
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
        <translation>Manuelle Einrichtung</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Verbindung bearbeiten</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Der Server {server} wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>Der vSphere-Host {server} wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Übertragungsgeschwindigkeit des Geräts {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Deduplizierungsgeschwindigkeit der Aufgabe {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Die Vorlage {template} wurde auf das Gerät {device_name} angewendet.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Das Gerät {device_name} wurde verbunden.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Die Deduplizierung für das Gerät {device_name} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Die Deduplizierung für das Gerät {device_name} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Die Deduplizierung für das Gerät {device_name} wurde gestartet.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Die Deduplizierung für das Gerät {device_name} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Die virtuelle Maschine des Geräts {device_name} wurde exportiert.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Das Gerät {device_name} wurde abgemeldet.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Das Gerät {device_name} wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Das Gerät {device_name} ist offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Das Gerät {device_name} wurde in Pemberlin geöffnet.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>Der PC {device_name} ist offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Das Gerät {device_name} wurde entfernt.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Eine andere Sicherungsaufgabe wird ausgeführt.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Eine andere Wiederherstellungsaufgabe wird ausgeführt.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Die Authentifizierung mit dem SSH-Schlüssel ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Die Verbindung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Die Verbindung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Der Hostname konnte nicht aufgelöst werden.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Ein Datenbankfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Das Sicherungsrepository fehlt.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Das Kontingent reicht nicht aus.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Die Zugriffssteuerungsliste konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Die Dateiattribute konnten nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Der Ordnerinhalt konnte nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Der Dateityp wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Der Ordner ist ungültig.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Keine Berechtigung für den Zugriff auf den Ordner.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Die Ordnerberechtigungen reichen nicht aus.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Der Ordnertyp wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Der Ordner wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>Der SSH-Schlüssel ist ungültig.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>Der SSH-Schlüssel ist ungültig oder die Passphrase fehlt.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird initialisiert...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Ein Ein-/Ausgabefehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Ein Internetfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Der Vorgang wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Der Wert ist ungültig.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Das Konto ist ungültig.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Das Volume ist ungültig.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Die Module konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Der lokale Sicherungsordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Der lokale Pfad ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Der lokale Pfad ist ein Ordner.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Keine Berechtigung für den Zugriff auf den lokalen Pfad.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Lokal ist nicht genügend Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Der lokale Pfad ist kein Ordner.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Der lokale Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Es gibt keine Route zum Host.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Es ist keine Version verfügbar.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Es wurde kein SSH-Schlüssel ausgewählt.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Zugriffssteuerungslisten werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Erweiterte Attribute werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Die Aufgabe {task} wurde erstellt.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Der Sicherungsordner der Aufgabe {task} wurde geändert.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Die Bandbreiteneinstellung der Aufgabe {task} wurde geändert.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Die Aufgabe {task} wurde in {new_task} umbenannt.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Der Zeitplan der Aufgabe {task} wurde deaktiviert.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Der Zeitplan der Aufgabe {task} wurde aktiviert.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Die Aufgabe {task} wurde entfernt.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Nur ein Teil der Dateien wurde übertragen.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Der Vorgang wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Die Zugriffssteuerungsliste von {path} konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Die Attribute von {path} konnten nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Die Berechtigungen für den Remoteordner reichen nicht aus.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Das Sicherungsrepository wurde verschoben.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Der Befehl rsync wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Es wird bereits eine Sicherungsaufgabe ausgeführt.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Es wird bereits eine Wiederherstellungsaufgabe ausgeführt.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Ein Serverfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Der Sicherungsordner auf dem Server wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Der Server hat diese IP-Adresse abgelehnt.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Das Servergerät oder die Ressource ist ausgelastet.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Der Server ist deaktiviert.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Der Pfad ist auf dem Server bereits vorhanden.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Der Server hat eine ungültige Option erhalten.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Der Serverpfad ist ein Ordner.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Keine Berechtigung auf dem Server.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Auf dem Server ist nicht genügend Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Der Serverpfad ist kein Ordner.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Der Serverpfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Der Server ist offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Der Server wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Die Attribute konnten nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Der Typ des freigegebenen Ordners wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Der freigegebene Ordner ist nicht eingebunden.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Es ist nicht genügend Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Der SSH-Schlüssel konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Die sichere Verbindung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Das Zertifikat konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ein Systemfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Die Aufgabe konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Der Aufgabenname wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Der Verbindungstest ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Zeitüberschreitung beim Vorgang.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Es sind zu viele Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Keine Verbindung zum Dienst möglich.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Unbekanntes Modul.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Der Schattenkopiedienst befindet sich in einem fehlerhaften Zustand.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Der Schattenkopiespeicher ist voll.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Die Schattenkopie wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Der Schattenkopiedienst unterstützt diesen Vorgang nicht.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Die Version der virtuellen Maschine ist nicht kompatibel.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Ein unbekannter interner Fehler ist aufgetreten. Bitte wenden Sie sich an den technischen Support von Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Die Auftragswarteschlange wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Der Bereitstellungsordner {path} ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Der Pfad {path} wurde gesichert.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Die Attribute von {path} konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>{path} konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Der Pfad {path} wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Wiederherstellungspfad {path} wiederhergestellt.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Die Attribute von {path} konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Die Wiederherstellung von {path} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Der Wiederherstellungspfad {path} konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Der Pfad {path} wurde überschrieben (Pfad existiert bereits).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Der Pfad {path} wurde übersprungen (Pfad existiert bereits).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Geräteinformationen werden abgerufen.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Die Aufgabe konnte wegen eines internen Fehlers nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Die Aufgabe konnte nicht erstellt werden: Das Kontingent am Sicherungsziel ist erreicht.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Die Aufgabe konnte nicht erstellt werden: Am Sicherungsziel ist kein freier Speicherplatz mehr vorhanden.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Die Aufgabe konnte nicht erstellt werden: Der freigegebene Ordner {share_name} existiert nicht.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Die Aufgabe konnte nicht erstellt werden: Der Ordner enthält bereits Sicherungsdaten.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Auf dem Gerät {device_name} ist ein Datenbankfehler aufgetreten.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Das Gerät {device_name} wird aktualisiert.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Der Snapshot konnte nicht gelesen werden. Bitte prüfen Sie die Datenträger des Geräts auf Spurfehler. (Fehlercode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Die Datei {path} konnte nicht erstellt werden. (Fehlercode: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Die Daten von {path} fehlen am Offset {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Die Wiederherstellung von {path} wird erneut versucht.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Die Datei {path} konnte nicht geschrieben werden. (Fehlercode: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Der Snapshot von {volume_name} wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Snapshot für {volume_name} erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Snapshot für {volume_name} konnte nicht erstellt werden. (Fehlercode: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Snapshot-Satz für {volume_name} erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Snapshot-Satz für {volume_name} konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Erstellung eines Snapshot-Satzes für {volume_name} wird gestartet.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Erstellung eines Snapshots für {volume_name} wird gestartet.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Die Sicherungsaufgabe {task} wurde durch ein Ereignis ausgelöst.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Geräteinformationen erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Geräteinformationen konnten nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Hochladen der Geräteinformationen wird gestartet.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Inhalt des Volumes {volume_name} erfolgreich gelesen und hochgeladen.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Der Inhalt des Volumes {volume_name} konnte nicht gelesen und hochgeladen werden.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Lesen und Hochladen des Inhalts von Volume {volume_name} wird gestartet.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Das Sicherungsabbild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Die Daten am Sicherungsziel sind beschädigt. Bitte entfernen Sie die Aufgaben manuell vom Ziel.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Die Daten von {path} am Sicherungsziel sind beschädigt.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Beim Zugriff auf Dateien am Sicherungsziel ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Unzureichende Berechtigung für den Zugriff auf bestimmte Unterordner oder Dateien im freigegebenen Zielordner.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Das Kontingent auf dem Systemvolume des Sicherungsservers ist erreicht.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Auf dem Systemvolume des Sicherungsservers ist kein freier Speicherplatz mehr vorhanden.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Die Datenbank des Sicherungsziels fehlt.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Der Zielordner der Sicherung fehlt.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Der Zielordner der Sicherung {path} fehlt.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Der Versionsordner am Sicherungsziel fehlt.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Das Sicherungsziel liegt auf einem schreibgeschützten Dateisystem.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Das Sicherungsziel fehlt.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Ein Fehler der virtuellen Festplatte ist aufgetreten.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Ein Vorgang auf der virtuellen Festplatte wird erneut versucht.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Neuverknüpfung fehlgeschlagen: Die Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Neuverknüpfung fehlgeschlagen: Es ist nicht genügend Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Neuverknüpfung fehlgeschlagen: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Das Sicherungsziel {share_name} konnte nicht neu verknüpft werden.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Das Sicherungsziel {share_name} wurde neu verknüpft.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Der Server {server} wurde entfernt.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Der Server {server} konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Das Entfernen des Servers {server} wird gestartet.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Die virtuelle Maschine {vm} konnte nicht aus der Aufgabe {task} entfernt werden.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Die virtuelle Maschine {vm} wurde aus der Aufgabe {task} entfernt.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Das Entfernen der virtuellen Maschine {vm} aus der Aufgabe {task} wird gestartet.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Die Wiederherstellungsaufgabe {task} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Die Wiederherstellungsaufgabe {task} steht in Konflikt mit einer anderen Aufgabe.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Die Wiederherstellungsaufgabe {task} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Die Wiederherstellungsaufgabe {task} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Die Wiederherstellungsaufgabe {task} wurde teilweise abgeschlossen.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Die Wiederherstellungsaufgabe {task} wurde gestartet.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Die Wiederherstellungsaufgabe {task} wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Die Version der Wiederherstellungsaufgabe {task} wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Die Wiederherstellungsaufgabe {task} wurde mit Warnungen abgeschlossen.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Die Version konnte nicht gelöscht werden: Sie wird gerade gelöscht.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Die Version konnte nicht gelöscht werden: Sie wird gerade wiederhergestellt.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Die Version konnte nicht gelöscht werden: Der Vorgang ist nicht zulässig.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Die Version konnte wegen eines unbekannten Fehlers nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Der freigegebene Ordner {share_name} wurde gelöscht.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Der Pfad des freigegebenen Ordners {share_name} wurde geändert.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Der freigegebene Ordner {share_name} wurde in {new_share_name} umbenannt.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Die Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Der Speicher ist ausgelastet.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Der Speicher {share_name} wurde erstellt.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Der Speicher {share_name} wurde entfernt.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Eine andere Sicherung der Aufgabe {task} wird ausgeführt.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Die Sicherungsaufgabe {task} steht in Konflikt mit einer anderen Aufgabe.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Die Sicherungsaufgabe {task} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Das Hochladen zwischengespeicherter Daten für die Aufgabe {task} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Die Sicherungsaufgabe {task} wurde abgebrochen, weil das Gerät offline ist.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Die Sicherungsaufgabe {task} wurde erstellt.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Die Deduplizierung für die Aufgabe {task} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Die Deduplizierung für die Aufgabe {task} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Die Deduplizierung für die Aufgabe {task} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Die Deduplizierung für die Aufgabe {task} wurde teilweise abgeschlossen.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Die Deduplizierung für die Aufgabe {task} wurde gestartet.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Die Aufgabe {task} wird gerade gelöscht.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Die Sicherungsdaten der Aufgabe {task} konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Die Sicherungsaufgabe {task} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Die Einstellungen der Aufgabe {task} konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Die Sicherungsaufgabe {task} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Die Aufgabe {task} darf nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Die Aufgabe {task} darf nicht ausgeführt werden, während sie kopiert wird.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Die Sicherungsaufgabe {task} wurde teilweise abgeschlossen.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Die Sicherungsaufgabe {task} wurde angehalten.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Die Sicherungsaufgabe {task} wurde durch das Sicherungsfenster angehalten.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Die Sicherungsaufgabe {task} wurde entfernt.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Die Sicherungsaufgabe {task} wurde fortgesetzt.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Die Sicherungsaufgabe {task} wurde gestartet.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Die Sicherungsaufgabe {task} wurde durch ein Ereignis gestartet.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Das Sicherungsziel der Aufgabe {task} konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Das Sicherungsziel der Aufgabe {task} wurde gelöscht.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Das Löschen des Sicherungsziels der Aufgabe {task} wird gestartet.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Eine Überprüfung der Aufgabe {task} wird ausgeführt.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Eine Version der Aufgabe {task} konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Eine Version der Aufgabe {task} wurde gelöscht.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Das Löschen einer Version der Aufgabe {task} wird gestartet.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Die Aufgabe {task} wurde auf eine frühere Version zurückgesetzt.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Alte Versionen der Aufgabe {task} wurden rotiert.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Die Sicherungsaufgabe {task} wurde mit Warnungen abgeschlossen.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Die Vorlage {template} wurde erstellt.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Die Vorlage {template} wurde geändert.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Die Vorlage {template} wurde in {new_template} umbenannt.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Die Vorlage {template} wurde entfernt.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ein unbekannter interner Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Die Bibliothek für virtuelle Festplatten unterstützt keine Komprimierung.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Die Bibliothek für virtuelle Festplatten unterstützt keine Verschlüsselung.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Der Video-Codec für die Aufgabe {task} konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Die Sicherungsüberprüfung für die Aufgabe {task} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Für das Gerät {device_name} konnten keine Bildschirmfotos erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Für die Aufgabe {task} konnte kein Live-Video erstellt werden.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Die Sicherungsüberprüfung wird für die Aufgabe {task} nicht unterstützt.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Die Sicherungsüberprüfung für die Aufgabe {task} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Die Verfügbarkeit der Sicherungsdateien für das Gerät {device_name} konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Die Sicherungsüberprüfung für die Aufgabe {task} wurde teilweise abgeschlossen.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Das Bildschirmfoto für das Gerät {device_name} ist fertig.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Die Sicherungsüberprüfung für die Aufgabe {task} wurde gestartet.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Die Sicherungsüberprüfung für die Aufgabe {task} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>In Pemberlin existiert kein Cluster. Bitte erstellen Sie zuerst einen Cluster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>In Pemberlin gibt es kein Volume mit demselben Namen für die Aufgabe {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin ist nicht installiert.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin muss aktualisiert werden.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Die Authentifizierung bei {server} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Die Sicherung der virtuellen Maschine {vm} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>Im Datenspeicher der virtuellen Maschine {vm} ist kein freier Speicherplatz mehr vorhanden.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Festplatte {disk} der virtuellen Maschine {vm} wird gesichert.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Die Sicherung der virtuellen Maschine {vm} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Die Sicherung der virtuellen Maschine {vm} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Die Einstellungen der virtuellen Maschine {vm} werden gesichert.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Die Sicherung der virtuellen Maschine {vm} wurde gestartet.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Die Überprüfung der virtuellen Maschine {vm} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Die Überprüfung der virtuellen Maschine {vm} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Die Überprüfung der virtuellen Maschine {vm} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Die Überprüfung der virtuellen Maschine {vm} wurde gestartet.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Die Nachverfolgung geänderter Blöcke wurde für die virtuelle Maschine {vm} aktiviert.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Die Nachverfolgung geänderter Blöcke konnte für die virtuelle Maschine {vm} nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Die Verbindung mit {server} konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Es wird eine vollständige Sicherung der virtuellen Maschine {vm} erstellt.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Die virtuelle Maschine {vm} wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Das Post-Snapshot-Skript wird auf der virtuellen Maschine {vm} ausgeführt.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Das Post-Snapshot-Skript ist auf der virtuellen Maschine {vm} fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Das Post-Snapshot-Skript ist auf der virtuellen Maschine {vm} fehlgeschlagen; der Fehler wird ignoriert.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Das Pre-Snapshot-Skript wird auf der virtuellen Maschine {vm} ausgeführt.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Das Pre-Snapshot-Skript ist auf der virtuellen Maschine {vm} fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Das Pre-Snapshot-Skript ist auf der virtuellen Maschine {vm} fehlgeschlagen; der Fehler wird ignoriert.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Ein Skript ist auf der virtuellen Maschine {vm} fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Ein Skript auf der virtuellen Maschine {vm} hat kein Ergebnis zurückgegeben.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Ohne die Gasttools können auf der virtuellen Maschine {vm} keine Skripts ausgeführt werden.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Skripts sind auf der virtuellen Maschine {vm} nicht zulässig.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Der Skriptpfad wurde auf der virtuellen Maschine {vm} nicht gefunden.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Das Skript konnte nicht auf die virtuelle Maschine {vm} hochgeladen werden.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Der Zertifikatfingerabdruck von {server} stimmt nicht überein.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Die Migrationsaufgabe {task} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Die Migrationsaufgabe {task} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Die Migrationsaufgabe {task} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Die Migrationsaufgabe {task} wurde teilweise abgeschlossen.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Die Migrationsaufgabe {task} wurde gestartet.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Die Migrationsaufgabe {task} wurde für mehrere virtuelle Maschinen gestartet.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Die Migration der virtuellen Maschine {vm} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Die Migration der virtuellen Maschine {vm} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Die Migration der virtuellen Maschine {vm} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Die Migration der virtuellen Maschine {vm} wurde gestartet.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Die Migrationsaufgabe {task} wurde mit Warnungen abgeschlossen.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>Der vSphere-Host {server} wurde entfernt.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Die Wiederherstellung der virtuellen Maschine {vm} wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Zeitüberschreitung beim Erstellen einer Festplatte für die virtuelle Maschine {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Der freigegebene Ordner für die Wiederherstellung der virtuellen Maschine {vm} wird erstellt.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Festplatte {disk} der virtuellen Maschine {vm} wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Die Wiederherstellung der virtuellen Maschine {vm} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Dateien der virtuellen Maschine {vm} werden übertragen.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Die Wiederherstellung der virtuellen Maschine {vm} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Auf dem Gastsystem der virtuellen Maschine {vm} ist kein freier Speicherplatz mehr vorhanden.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Die Datensätze der virtuellen Maschine {vm} werden geladen.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Der freigegebene Ordner für die virtuelle Maschine {vm} konnte nicht eingebunden werden.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Der Dateifreigabedienst für die virtuelle Maschine {vm} ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Das Betriebssystem der virtuellen Maschine {vm} wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Die Einstellungen der virtuellen Maschine {vm} werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Die Wiederherstellung der virtuellen Maschine {vm} wurde gestartet.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Die Wiederherstellung der virtuellen Maschine {vm} wartet auf das Beenden einer Migration.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Der Datenspeicher für die virtuelle Maschine {vm} wird erstellt.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Der Ordner für die virtuelle Maschine {vm} wird erstellt.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Die virtuelle Maschine {vm} wird eingeschaltet.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Die virtuelle Maschine {vm} wird registriert.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Die in Konflikt stehende virtuelle Maschine {vm} wird entfernt.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Die Anforderung an {server} konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Nicht unterstützte Festplatten der virtuellen Maschine {vm} wurden übersprungen.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Nicht unterstützte Festplatten der virtuellen Maschine {vm} werden übersprungen.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Die nicht unterstützte Festplatte {disk} der virtuellen Maschine {vm} wurde übersprungen.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Die nicht unterstützte Festplatte {disk} der virtuellen Maschine {vm} wird übersprungen.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Der Snapshot der virtuellen Maschine {vm} wurde entfernt.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Der Snapshot der virtuellen Maschine {vm} konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Ein Snapshot der virtuellen Maschine {vm} wurde erstellt.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Es konnte kein Snapshot der virtuellen Maschine {vm} erstellt werden.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Übertragungsgeschwindigkeit der virtuellen Maschine {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Die SSH-Verbindung mit {server} konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Die Aufgabe {task} für virtuelle Maschinen wurde erstellt.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Die Aufgabe {task} für virtuelle Maschinen wurde teilweise abgeschlossen.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Die Aufgabe {task} für virtuelle Maschinen wurde entfernt.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Die Übertragung der virtuellen Maschine {vm} wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Für die virtuelle Maschine {vm} wurde der Übertragungsmodus {mode} gewählt.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Für die virtuelle Maschine {vm} konnte kein Übertragungsmodus gewählt werden.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Die Übertragung der virtuellen Maschine {vm} wurde gestartet.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Die Übertragung der virtuellen Maschine {vm} konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin hat einen Fehler zurückgegeben.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Die virtuelle Maschine konnte in Pemberlin nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Die virtuelle Maschine konnte in Pemberlin nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Die virtuelle Maschine konnte auf dem ausgewählten Pemberlin-Host nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Die Gasttools sind auf der virtuellen Maschine {vm} nicht installiert.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Sicherungsaufbewahrung aktivieren</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Die neueste Version des Tages aufbewahren für</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Versionen nach Tag, Woche, Monat und Jahr aufbewahren</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Die neueste Version des Monats aufbewahren für</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Versionen, die unter mehrere Regeln fallen, werden nur einmal aufbewahrt.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Die neueste Version der Woche aufbewahren für</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Die neueste Version des Jahres aufbewahren für</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Alle Versionen aufbewahren für</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Versionen nach den folgenden Regeln aufbewahren</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Aufbewahrungsrichtlinie anwenden</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Alle Versionen aufbewahren</translation>
    </message>
</context>
</TS>
