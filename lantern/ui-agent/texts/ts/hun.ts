<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Kapcsolódás újra</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Kapcsolat szerkesztése</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Biztonsági mentés állapotának megtekintése</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Az alkalmazást már megnyitotta egy másik felhasználó.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kapcsolódás</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Visszaállítási portál</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Biztonsági mentés típusának módosítása</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>A Harbrix ügynök biztonsági mentést készít erről az eszközről a biztonsági mentési kiszolgálóra.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Kiszolgáló címe</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Kiszolgáló címe:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Biztonsági mentés célhelye</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Biztonsági mentés forrásának típusa</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare-metal biztonsági mentés</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Egyéni kötet: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Rendszerkötetek biztonsági mentése</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Rendszerkötetek</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Biztonsági mentés típusa</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fizikai kiszolgáló</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Kijelentkezés után az eszköz kapcsolata megszakad. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Esemény</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Az alkalmazás bezárása nem állítja le a warden szolgáltatást. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>A folytatáshoz adja meg a rendszergazda felhasználónevét és jelszavát.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>A folytatáshoz jelentkezzen be a fiókjával</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Legutóbbi biztonsági mentés:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Következő biztonsági mentés:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Nincs biztonsági mentési ütemezés</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Először jelentkezzen be az Orla szolgáltatásba, és állítsa be a kétlépéses ellenőrzést.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Adjon meg egy 6 jegyű ellenőrzőkódot</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Visszaállítási engedéllyel rendelkező csoportok </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Visszaállítási engedéllyel rendelkező felhasználók</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Feldolgozás...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Legutóbbi tevékenységek</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Megőrzési szabályzat</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Kiszolgáló adatai</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Biztonsági mentés folyamatban...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Befejezve</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Hiba </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Tétlen</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Részben befejezve</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Visszaállítás folyamatban... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Pillanatkép készítése...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sablon</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Nem sikerült frissíteni a warden szolgáltatást. Forduljon a Velmarin műszaki támogatásához.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>A warden adatbázisának frissítése folyamatban van. Ha azt szeretné, hogy az ügynök a frissítés után automatikusan elinduljon, hagyja nyitva ezt az ablakot.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Kapcsolódás a kiszolgálóhoz... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Kapcsolat bontása...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Itt kapcsolódhat egy biztonsági mentési kiszolgálóhoz</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Üdvözli a Velmarin Harbrix ügynök varázslója</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>A biztonsági mentési feladat a megerősítés után jön létre</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Biztonsági mentés típusának szerkesztése</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Sikertelen hitelesítés.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Nem sikerült lekérni a kiszolgáló adatait. Forduljon a Velmarin műszaki támogatásához.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Másik kiszolgálóhoz nem lehet kapcsolódni. Ha másik kiszolgálóra szeretne váltani, előbb jelentkezzen ki.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internethiba. Ellenőrizze az internetkapcsolatot. Ha a probléma továbbra is fennáll, kérje meg a rendszergazdát, hogy ellenőrizze a kiszolgáló internetkapcsolatát.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Nem sikerült létrehozni a feladatot. Lehet, hogy a célhely titkosított, vagy nem Btrfs-köteten található. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Váratlan hiba miatt a feladat nem hozható létre. Forduljon a Velmarin műszaki támogatásához.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Nem sikerült létrehozni a feladatot. A célhely nem létezik. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Az aktuális eszközt eltávolították a kiszolgálóról. További segítségért forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>A biztonsági mentési kiszolgáló módosítása nem engedélyezett.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>A kiszolgáló lemeze megtelt. A probléma megoldásához forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Nem sikerült szerkeszteni a kapcsolatot.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Nincs jogosultsága a szolgáltatás használatához. (Ok:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>A megadott ellenőrzőkód helytelen. Ellenőrizze a megadott adatokat, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Nem engedélyezett IP-cím.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Erről az IP-címről nem engedélyezett a kapcsolódás. Adjon meg egy érvényes IP-címet.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Ezt az IP-címet letiltottuk, mert adott időn belül elérte a sikertelen bejelentkezési kísérletek megengedett legnagyobb számát. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>A biztonsági mentés célhelyén elérte a kvótát.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>A biztonsági mentés célhelyén elfogyott a szabad terület.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>A szolgáltatás nem aktiválható megfelelően. Indítsa újra az eszközt, és próbálja újra. Ha a probléma továbbra is fennáll, forduljon a Velmarin műszaki támogatásához. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Elfogyasztotta a tárhelykvótáját. További tárhelyért forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Nem lehet kapcsolódni a tartományhoz vagy az LDAP-kiszolgálóhoz. Győződjön meg arról, hogy a tartomány- vagy LDAP-kiszolgáló be van kapcsolva.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>A tartomány- vagy LDAP-kiszolgáló ki van kapcsolva.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>A feladat nem hozható létre, mert a mappa már tartalmaz biztonsági mentési adatokat. Előbb csatolja újra a mappát.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Ismeretlen hiba. Forduljon a Velmarin műszaki támogatásához.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>A fiókját letiltották.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>A fiókját letiltották. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Bejelentkezési jogosultság szükséges. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>A felhasználó nem található.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>A megadott felhasználónév módosult. A legfrissebb felhasználónévért forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>A megadott felhasználónév vagy jelszó helytelen. Ellenőrizze a megadott adatokat, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>A kiszolgálón lévő csomag verziója régebbi. Frissítse a csomagot a kiszolgálón, vagy forduljon a Velmarin műszaki támogatásához.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Az ügynök jelenlegi verziója régebbi. Frissítse az ügynököt.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Kapcsolódva a(z) %1 kiszolgálóhoz a(z) %2 fiókkal.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Nem sikerült frissíteni az ügynököt.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>A(z) %1 fut.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Proxyhitelesítés engedélyezése</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Kiszolgáló IP-címe</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Kézi beállítás</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatikus észlelés</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxybeállítások</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Kapcsolat szerkesztése</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>A(z) {server} kiszolgáló hozzáadva.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>A(z) {server} vSphere-gazdagép hozzáadva.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>A(z) {device_name} eszköz átviteli sebessége: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>A(z) {task} feladat deduplikációs sebessége: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>A(z) {template} sablon alkalmazva a(z) {device_name} eszközre.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>A(z) {device_name} eszköz csatlakozott.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>A(z) {device_name} eszköz deduplikációja megszakítva.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>A(z) {device_name} eszköz deduplikációja sikertelen.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>A(z) {device_name} eszköz deduplikációja elindult.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>A(z) {device_name} eszköz deduplikációja befejeződött.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>A(z) {device_name} eszköz virtuális gépe exportálva.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>A(z) {device_name} eszköz kijelentkezett.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>A(z) {device_name} eszköz nem található.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>A(z) {device_name} eszköz offline állapotú.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>A(z) {device_name} eszköz megnyitva a Pemberlinben.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>A(z) {device_name} PC offline állapotú.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>A(z) {device_name} eszköz eltávolítva.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Egy másik biztonsági mentési feladat fut.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Egy másik visszaállítási feladat fut.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Az SSH-kulccsal történő hitelesítés sikertelen.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>A kapcsolat megszakadt.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>A kapcsolatot elutasították.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Nem sikerült feloldani az állomásnevet.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Adatbázishiba történt.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>A biztonsági mentési tároló hiányzik.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>A frissítés sikertelen.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>A kvóta nem elegendő.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Nem sikerült olvasni a fájlt.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Nem sikerült beállítani a hozzáférés-vezérlési listát.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Nem sikerült beállítani a fájlattribútumokat.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Nem sikerült írni a fájlt.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Nem sikerült listázni a mappa tartalmát.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>A fájlnév túl hosszú.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>A fájltípus nem támogatott.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>A mappa érvénytelen.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Nincs engedély a mappa eléréséhez.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>A mappaengedélyek nem elegendők.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>A mappatípus nem támogatott.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>A mappa használatban van.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>Az SSH-kulcs érvénytelen.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>Az SSH-kulcs érvénytelen, vagy hiányzik a jelmondata.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializálás...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Bemeneti/kimeneti hiba történt.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Internethiba történt.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>A művelet megszakadt.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Az érték érvénytelen.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>A fiók érvénytelen.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>A kötet érvénytelen.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Nem sikerült listázni a modulokat.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>A helyi biztonsági mentési mappa nem található.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>A helyi elérési út már létezik.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>A helyi elérési út egy mappa.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Nincs engedély a helyi elérési út eléréséhez.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Nincs elég helyi tárterület.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>A helyi elérési út nem mappa.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>A helyi elérési út nem található.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Nincs útvonal az állomáshoz.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Nincs elérhető verzió.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Nincs kiválasztva SSH-kulcs.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>A hozzáférés-vezérlési listák nem támogatottak.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>A kiterjesztett attribútumok nem támogatottak.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>A(z) {task} feladat létrehozva.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>A(z) {task} feladat biztonsági mentési mappája módosult.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>A(z) {task} feladat sávszélesség-beállítása módosult.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>A(z) {task} feladat átnevezve a következőre: {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>A(z) {task} feladat ütemezése kikapcsolva.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>A(z) {task} feladat ütemezése bekapcsolva.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>A(z) {task} feladat eltávolítva.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>A fájloknak csak egy része lett átküldve.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>A művelet nem támogatott.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>A jelszó helytelen.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Nem sikerült beállítani a hozzáférés-vezérlési listát a következőhöz: {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Nem sikerült beállítani az attribútumokat a következőhöz: {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>A távoli mappa engedélyei nem elegendők.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>A biztonsági mentési tároló át lett helyezve.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Az rsync parancs nem található.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Már fut egy biztonsági mentési feladat.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Már fut egy visszaállítási feladat.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Kiszolgálóhiba történt.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>A kiszolgálón nem található a biztonsági mentési mappa.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>A kiszolgáló elutasította ezt az IP-címet.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>A kiszolgáló eszköze vagy erőforrása foglalt.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>A kiszolgáló le van tiltva.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Az elérési út már létezik a kiszolgálón.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>A kiszolgáló érvénytelen beállítást kapott.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>A kiszolgálón lévő elérési út egy mappa.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Nincs engedély a kiszolgálón.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Nincs elég tárterület a kiszolgálón.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>A kiszolgálón lévő elérési út nem mappa.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>A kiszolgálón lévő elérési út nem található.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>A kiszolgáló offline állapotú.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>A kiszolgáló használatban van.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Nem sikerült beállítani az attribútumokat.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>A megosztott mappa típusa nem támogatott.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>A megosztott mappa nincs csatlakoztatva.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Nincs elég tárterület.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Nem sikerült feltölteni az SSH-kulcsot.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>A biztonságos kapcsolatot elutasították.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Nem sikerült ellenőrizni a tanúsítványt.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Rendszerhiba történt.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Nem sikerült futtatni a feladatot.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>A feladatnév már használatban van.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>A kapcsolatteszt sikertelen.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>A művelet túllépte az időkorlátot.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Túl sok hiba történt.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Nem lehet kapcsolódni a szolgáltatáshoz.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ismeretlen hiba történt.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Ismeretlen modul.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>A Kötet árnyékmásolata szolgáltatás hibás állapotban van.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Az árnyékmásolatok tárterülete megtelt.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Az árnyékmásolat nem található.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>A Kötet árnyékmásolata szolgáltatás nem támogatja ezt a műveletet.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>A virtuális gép verziója nem kompatibilis.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Ismeretlen belső hiba történt. Forduljon a Velmarin műszaki támogatásához.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>A munkasor nem fut.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>A(z) {path} csatlakoztatási mappa már létezik.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>A(z) {path} elérési út biztonsági mentése elkészült.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Nem sikerült biztonsági mentést készíteni a(z) {path} attribútumairól.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Nem sikerült biztonsági mentést készíteni a következőről: {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>A(z) {path} elérési út letöltve.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>A(z) {path} visszaállítási elérési út visszaállítva.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Nem sikerült visszaállítani a(z) {path} attribútumait.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>A(z) {path} visszaállítása megszakítva.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Nem sikerült létrehozni a(z) {path} visszaállítási elérési utat.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>A(z) {path} elérési út felülírva (az elérési út már létezik).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>A(z) {path} elérési út kihagyva (az elérési út már létezik).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Eszközadatok lekérése.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Belső hiba miatt nem sikerült létrehozni a feladatot.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Nem sikerült létrehozni a feladatot: a biztonsági mentés célhelyén elérte a kvótát.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Nem sikerült létrehozni a feladatot: a biztonsági mentés célhelyén elfogyott a szabad terület.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Nem sikerült létrehozni a feladatot: a(z) {share_name} megosztott mappa nem létezik.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Nem sikerült létrehozni a feladatot: a mappa már tartalmaz biztonsági mentési adatokat.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Adatbázishiba történt a(z) {device_name} eszközön.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>A(z) {device_name} eszköz frissítése folyamatban van.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Nem sikerült olvasni a pillanatképet. Ellenőrizze az eszköz lemezeit, hogy kizárja a sávhibát. (Hibakód: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Nem sikerült létrehozni a(z) {path} fájlt. (Hibakód: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>A(z) {path} adatai hiányoznak a(z) {offset} eltolásnál.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>A(z) {path} visszaállításának újrapróbálása.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Nem sikerült írni a(z) {path} fájlt. (Hibakód: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Nem található pillanatkép a következőről: {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>A(z) {volume_name} pillanatképe sikeresen elkészült.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Nem sikerült pillanatképet készíteni a következőről: {volume_name}. (Hibakód: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>A(z) {volume_name} pillanatkép-készlete sikeresen elkészült.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Nem sikerült pillanatkép-készletet készíteni a következőről: {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Pillanatkép-készlet készítésének indítása a következőről: {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Pillanatkép készítésének indítása a következőről: {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>A(z) {task} biztonsági mentési feladatot egy esemény indította el.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Az eszközadatok feltöltése sikeres.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Nem sikerült feltölteni az eszközadatokat.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Az eszközadatok feltöltésének indítása.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>A(z) {volume_name} kötet tartalmának olvasása és feltöltése sikeres.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Nem sikerült olvasni és feltölteni a(z) {volume_name} kötet tartalmát.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>A(z) {volume_name} kötet tartalmának olvasása és feltöltése elindult.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Nem sikerült megnyitni a biztonsági mentés lemezképét.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>A biztonsági mentés célhelyén lévő adatok sérültek. Távolítsa el manuálisan a feladatokat a célhelyről.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>A(z) {path} adatai sérültek a biztonsági mentés célhelyén.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Váratlan hiba történt a biztonsági mentés célhelyén lévő fájlok elérésekor.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Nincs elegendő engedély a cél megosztott mappájában lévő egyes almappák vagy fájlok eléréséhez.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>A biztonsági mentési kiszolgáló rendszerkötetén elérte a kvótát.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>A biztonsági mentési kiszolgáló rendszerkötetén elfogyott a szabad terület.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>A biztonsági mentés célhelyének adatbázisa hiányzik.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>A biztonsági mentés célmappája hiányzik.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>A(z) {path} biztonsági mentési célmappa hiányzik.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>A biztonsági mentés célhelyén hiányzik a verziómappa.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>A biztonsági mentés célhelye írásvédett fájlrendszeren található.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>A biztonsági mentés célhelye hiányzik.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Virtuálislemez-hiba történt.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Egy virtuálislemez-művelet újrapróbálása folyamatban van.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Nem sikerült az újracsatolás: az adatok sérültek.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Nem sikerült az újracsatolás: nincs elég tárterület.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Nem sikerült az újracsatolás: hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Nem sikerült újracsatolni a(z) {share_name} biztonsági mentési célhelyet.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>A(z) {share_name} biztonsági mentési célhely újracsatolva.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>A(z) {server} kiszolgáló eltávolítva.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Nem sikerült eltávolítani a(z) {server} kiszolgálót.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>A(z) {server} kiszolgáló eltávolításának indítása.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Nem sikerült eltávolítani a(z) {vm} virtuális gépet a(z) {task} feladatból.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>A(z) {vm} virtuális gép eltávolítva a(z) {task} feladatból.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>A(z) {vm} virtuális gép eltávolításának indítása a(z) {task} feladatból.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>A(z) {task} visszaállítási feladat megszakítva.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>A(z) {task} visszaállítási feladat ütközik egy másik feladattal.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>A(z) {task} visszaállítási feladat sikertelen.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>A(z) {task} visszaállítási feladat befejeződött.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>A(z) {task} visszaállítási feladat részben befejeződött.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>A(z) {task} visszaállítási feladat elindult.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>A(z) {task} visszaállítási feladat nem található.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>A(z) {task} visszaállítási feladat verziója nem található.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>A(z) {task} visszaállítási feladat figyelmeztetésekkel fejeződött be.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Nem sikerült törölni a verziót: törlése folyamatban van.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Nem sikerült törölni a verziót: visszaállítása folyamatban van.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Nem sikerült törölni a verziót: a művelet nem engedélyezett.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Ismeretlen hiba miatt nem sikerült törölni a verziót.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>A(z) {share_name} megosztott mappa törölve.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>A(z) {share_name} megosztott mappa elérési útja módosult.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>A(z) {share_name} megosztott mappa átnevezve a következőre: {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Az adatok sérültek.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>A tároló foglalt.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>A(z) {share_name} tároló létrehozva.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>A(z) {share_name} tároló eltávolítva.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>A(z) {task} feladat egy másik biztonsági mentése fut.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>A(z) {task} biztonsági mentési feladat ütközik egy másik feladattal.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>A(z) {task} biztonsági mentési feladat megszakítva.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>A(z) {task} feladat gyorsítótárazott adatainak feltöltése megszakítva.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>A(z) {task} biztonsági mentési feladat megszakítva, mert az eszköz offline állapotú.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>A(z) {task} biztonsági mentési feladat létrehozva.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>A(z) {task} feladat deduplikációja megszakítva.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>A(z) {task} feladat deduplikációja sikertelen.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>A(z) {task} feladat deduplikációja befejeződött.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>A(z) {task} feladat deduplikációja részben befejeződött.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>A(z) {task} feladat deduplikációja elindult.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>A(z) {task} feladat törlése folyamatban van.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Nem sikerült törölni a(z) {task} feladat biztonsági mentési adatait.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>A(z) {task} biztonsági mentési feladat sikertelen.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Nem sikerült exportálni a(z) {task} feladat beállításait.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>A(z) {task} biztonsági mentési feladat befejeződött.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>A(z) {task} feladat futtatása nem engedélyezett.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>A(z) {task} feladat nem futtatható, amíg másolása folyamatban van.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>A(z) {task} biztonsági mentési feladat részben befejeződött.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>A(z) {task} biztonsági mentési feladat szüneteltetve.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>A(z) {task} biztonsági mentési feladatot a biztonsági mentési időablak szüneteltette.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>A(z) {task} biztonsági mentési feladat eltávolítva.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>A(z) {task} biztonsági mentési feladat folytatódott.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>A(z) {task} biztonsági mentési feladat elindult.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>A(z) {task} biztonsági mentési feladatot egy esemény indította el.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Nem sikerült törölni a(z) {task} feladat biztonsági mentési célhelyét.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>A(z) {task} feladat biztonsági mentési célhelye törölve.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>A(z) {task} feladat biztonsági mentési célhelyének törlése elindult.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>A(z) {task} feladat ellenőrzése folyamatban van.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Nem sikerült törölni a(z) {task} feladat egyik verzióját.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>A(z) {task} feladat egyik verziója törölve.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>A(z) {task} feladat egyik verziójának törlése elindult.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>A(z) {task} feladat vissza lett állítva egy korábbi verzióra.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>A(z) {task} feladat régi verziói rotálva.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>A(z) {task} biztonsági mentési feladat figyelmeztetésekkel fejeződött be.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>A(z) {template} sablon létrehozva.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>A(z) {template} sablon módosult.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>A(z) {template} sablon átnevezve a következőre: {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>A(z) {template} sablon eltávolítva.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ismeretlen belső hiba történt.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>A virtuálislemez-függvénytár nem támogatja a tömörítést.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>A virtuálislemez-függvénytár nem támogatja a titkosítást.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Nem sikerült aktiválni a videokodeket a(z) {task} feladathoz.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>A(z) {task} feladat biztonsági mentésének ellenőrzése megszakítva.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Nem sikerült képernyőképeket készíteni a(z) {device_name} eszközről.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Nem sikerült élő videót készíteni a(z) {task} feladathoz.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>A biztonsági mentés ellenőrzése nem támogatott a(z) {task} feladatnál.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>A(z) {task} feladat biztonsági mentésének ellenőrzése sikertelen.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Nem sikerült tesztelni a(z) {device_name} eszköz biztonsági mentési fájljainak elérhetőségét.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>A(z) {task} feladat biztonsági mentésének ellenőrzése részben befejeződött.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>A(z) {device_name} eszköz képernyőképe elkészült.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>A(z) {task} feladat biztonsági mentésének ellenőrzése elindult.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>A(z) {task} feladat biztonsági mentésének ellenőrzése befejeződött.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>A Pemberlinben nincs fürt. Előbb hozzon létre egy fürtöt, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>A Pemberlinben nincs a(z) {task} feladatéval azonos nevű kötet.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>A Pemberlin nincs telepítve.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>A Pemberlint frissíteni kell.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>A hitelesítés sikertelen a következőn: {server}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>A(z) {vm} virtuális gép biztonsági mentése megszakítva.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>A(z) {vm} virtuális gép adattárában elfogyott a szabad terület.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép {disk} lemezének biztonsági mentése folyamatban.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>A(z) {vm} virtuális gép biztonsági mentése sikertelen.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>A(z) {vm} virtuális gép biztonsági mentése befejeződött.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép beállításainak biztonsági mentése folyamatban.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>A(z) {vm} virtuális gép biztonsági mentése elindult.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>A(z) {vm} virtuális gép ellenőrzése megszakítva.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>A(z) {vm} virtuális gép ellenőrzése sikertelen.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>A(z) {vm} virtuális gép ellenőrzése befejeződött.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>A(z) {vm} virtuális gép ellenőrzése elindult.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>A módosított blokkok követése engedélyezve a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Nem sikerült engedélyezni a módosított blokkok követését a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Nem sikerült kapcsolódni a következőhöz: {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>A(z) {vm} virtuális gépről teljes biztonsági mentés készül.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>A(z) {vm} virtuális gép nem található.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>A pillanatkép utáni parancsfájl futtatása a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>A pillanatkép utáni parancsfájl futtatása sikertelen a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>A pillanatkép utáni parancsfájl futtatása sikertelen a(z) {vm} virtuális gépen; a hiba figyelmen kívül marad.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>A pillanatkép előtti parancsfájl futtatása a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>A pillanatkép előtti parancsfájl futtatása sikertelen a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>A pillanatkép előtti parancsfájl futtatása sikertelen a(z) {vm} virtuális gépen; a hiba figyelmen kívül marad.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Egy parancsfájl futtatása sikertelen a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Egy parancsfájl nem adott vissza eredményt a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>A vendégeszközök nélkül nem futtathatók parancsfájlok a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>A parancsfájlok nem engedélyezettek a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>A parancsfájl elérési útja nem található a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Nem sikerült feltölteni a parancsfájlt a(z) {vm} virtuális gépre.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>A(z) {server} tanúsítványának ujjlenyomata nem egyezik.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>A(z) {task} áttelepítési feladat megszakítva.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>A(z) {task} áttelepítési feladat sikertelen.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>A(z) {task} áttelepítési feladat befejeződött.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>A(z) {task} áttelepítési feladat részben befejeződött.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>A(z) {task} áttelepítési feladat elindult.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>A(z) {task} áttelepítési feladat elindult több virtuális gépre.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>A(z) {vm} virtuális gép áttelepítése megszakítva.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>A(z) {vm} virtuális gép áttelepítése sikertelen.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>A(z) {vm} virtuális gép áttelepítése befejeződött.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>A(z) {vm} virtuális gép áttelepítése elindult.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>A(z) {task} áttelepítési feladat figyelmeztetésekkel fejeződött be.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>A(z) {server} vSphere-gazdagép eltávolítva.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>A(z) {vm} virtuális gép visszaállítása megszakítva.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Időtúllépés a(z) {vm} virtuális gép lemezének létrehozásakor.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Megosztott mappa létrehozása a(z) {vm} virtuális gép visszaállításához.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép {disk} lemezének visszaállítása folyamatban.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>A(z) {vm} virtuális gép visszaállítása sikertelen.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép fájljainak átvitele folyamatban.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>A(z) {vm} virtuális gép visszaállítása befejeződött.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>A(z) {vm} virtuális gép vendégrendszerén elfogyott a szabad terület.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép rekordjainak betöltése.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Nem sikerült csatlakoztatni a megosztott mappát a(z) {vm} virtuális géphez.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>A fájlmegosztási szolgáltatás hibát észlelt a(z) {vm} virtuális gépnél.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>A(z) {vm} virtuális gép operációs rendszere nem támogatott.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép beállításainak visszaállítása folyamatban.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>A(z) {vm} virtuális gép visszaállítása elindult.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>A(z) {vm} virtuális gép visszaállítása egy áttelepítés leállására vár.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Adattár létrehozása a(z) {vm} virtuális géphez.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Mappa létrehozása a(z) {vm} virtuális géphez.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép bekapcsolása.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép regisztrálása.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Az ütköző {vm} virtuális gép eltávolítása.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Nem sikerült elküldeni a kérést a következőnek: {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>A(z) {vm} virtuális gép nem támogatott lemezei kihagyva.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>A(z) {vm} virtuális gép nem támogatott lemezei ki lesznek hagyva.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>A(z) {vm} virtuális gép nem támogatott {disk} lemeze kihagyva.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>A(z) {vm} virtuális gép nem támogatott {disk} lemeze ki lesz hagyva.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>A(z) {vm} virtuális gép pillanatképe eltávolítva.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Nem sikerült eltávolítani a(z) {vm} virtuális gép pillanatképét.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Pillanatkép készült a(z) {vm} virtuális gépről.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Nem sikerült pillanatképet készíteni a(z) {vm} virtuális gépről.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>A(z) {vm} virtuális gép átviteli sebessége: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Nem sikerült SSH-n keresztül kapcsolódni a következőhöz: {server}.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>A virtuális gépekhez tartozó {task} feladat létrehozva.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>A virtuális gépekhez tartozó {task} feladat részben befejeződött.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>A virtuális gépekhez tartozó {task} feladat eltávolítva.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>A(z) {vm} virtuális gép átvitele befejeződött.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>A(z) {vm} virtuális gép átviteli módja: {mode}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Nem sikerült átviteli módot választani a(z) {vm} virtuális géphez.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>A(z) {vm} virtuális gép átvitele elindult.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Nem sikerült elindítani a(z) {vm} virtuális gép átvitelét.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>A Pemberlin hibát adott vissza.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Nem sikerült kikapcsolni a virtuális gépet a Pemberlinben.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Nem sikerült bekapcsolni a virtuális gépet a Pemberlinben.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Nem sikerült bekapcsolni a virtuális gépet a kiválasztott Pemberlin-gazdagépen.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>A vendégeszközök nincsenek telepítve a(z) {vm} virtuális gépen.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Biztonsági mentések megőrzésének engedélyezése</translation>
    </message>
    <message>
        <source>days</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>A nap legfrissebb verziójának megőrzése ennyi ideig:</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Verziók megőrzése nap, hét, hónap és év szerint</translation>
    </message>
    <message>
        <source>months</source>
        <translation>hónap</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>A hónap legfrissebb verziójának megőrzése ennyi ideig:</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>A több szabály alá eső verziókat csak egyszer őrzi meg a rendszer.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>hét</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>A hét legfrissebb verziójának megőrzése ennyi ideig:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>év</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Az év legfrissebb verziójának megőrzése ennyi ideig:</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Az összes verzió megőrzése ennyi ideig:</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Verziók megőrzése az alábbi szabályok szerint</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Megőrzési szabályzat alkalmazása</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Az összes verzió megőrzése</translation>
    </message>
</context>
</TS>
