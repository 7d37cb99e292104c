<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Bağlantıyı yeniden dene</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Bağlantıyı düzenle</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Yedekleme durumunu görüntüle</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Bu uygulama zaten başka bir kullanıcı tarafından açılmış.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Geri yükleme portalı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Yedekleme türünü değiştir</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix aracısı bu cihazı yedekleme sunucusuna yedekler.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Sunucu adresi:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Yedekleme hedefi</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Yedekleme kaynağı türü</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Tam sistem (bare-metal) yedeklemesi</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Özel birim %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Sistem birimleri yedeklemesi</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Sistem birimleri</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Yedekleme türü</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fiziksel sunucu</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Oturumu kapattığınızda bu cihazdan yapılan bağlantı kesilecektir. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Bu uygulamayı kapatmak warden hizmetini durdurmaz. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Devam etmek için lütfen yöneticinin kullanıcı adını ve parolasını girin.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Devam etmek için hesabınızla oturum açın</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Son yedekleme zamanı:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Sonraki yedekleme zamanı:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Yedekleme zamanlaması yok</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Lütfen önce Orla'da oturum açın ve 2 adımlı doğrulamanızı ayarlayın.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>6 haneli doğrulama kodunu girin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Geri yükleme iznine sahip gruplar </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Geri yükleme iznine sahip kullanıcılar</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Son etkinlikler</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Saklama ilkesi</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Sunucu bilgileri</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Yedekleniyor...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Hata </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Kısmen tamamlandı</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Geri yükleniyor... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Anlık görüntü alınıyor...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>warden hizmeti yükseltilemedi. Yardım için lütfen Velmarin Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>warden hizmetinin veritabanı yükseltiliyor. Yükseltmeden sonra aracının otomatik olarak başlatılmasını istiyorsanız lütfen bu pencereyi açık tutun.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Sunucuya bağlanılıyor... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Buradan bir yedekleme sunucusuna bağlanın</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Velmarin Harbrix aracı sihirbazına hoş geldiniz</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Yedekleme göreviniz onayınızın ardından oluşturulacak</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Yedekleme türünü düzenle</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Kimlik doğrulama başarısız oldu.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Sunucu bilgileri alınamıyor. Lütfen Velmarin Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Farklı bir sunucuya bağlanmaya izin verilmiyor. Başka bir sunucuya geçmek için lütfen önce oturumu kapatın.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>İnternet hatası. Lütfen İnternet bağlantınızı kontrol edin. Sorun devam ederse sunucunun İnternet durumunu kontrol etmesi için yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Görev oluşturulamadı. Hedef şifrelenmiş olabilir veya bir Btrfs biriminde olmayabilir. Yardım için lütfen yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Beklenmeyen bir hata nedeniyle görev oluşturulamıyor. Lütfen Velmarin Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Görev oluşturulamadı. Hedef mevcut değil. Yardım için lütfen yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Geçerli cihaz sunucudan kaldırıldı. Daha fazla yardım için lütfen yöneticinizle iletişime geçin.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Yedekleme sunucusunu değiştirmeye izin verilmiyor.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Sunucudaki disk dolu. Bu sorunu gidermek için lütfen yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Bağlantı düzenlenemedi.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Bu hizmeti kullanma yetkiniz yok. (Neden:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Girdiğiniz doğrulama kodu yanlış. Lütfen doğru bilgileri girdiğinizden emin olun ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Yetkisiz IP adresi.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Bu IP adresinin bağlanma yetkisi yok. Lütfen geçerli bir IP adresi girin.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Bu IP adresi, belirli bir süre içinde izin verilen en fazla başarısız oturum açma denemesi sayısına ulaştığı için engellendi. Lütfen sistem yöneticisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Yedekleme hedefinde kotaya ulaşıldı.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Yedekleme hedefinde boş alan kalmadı.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Hizmet normal şekilde etkinleştirilemiyor. Lütfen cihazınızı yeniden başlatıp tekrar deneyin. Sorun devam ederse Velmarin Teknik Destek ile iletişime geçin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Kapasite kotanızın tamamını kullandınız. Ek alan için lütfen yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Etki alanına veya LDAP sunucusuna bağlanılamıyor. Lütfen etki alanının veya LDAP sunucusunun açık olduğundan emin olun.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Etki alanı veya LDAP sunucusu kapalı.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Klasör zaten yedekleme verileri içerdiğinden görev oluşturulamıyor. Lütfen önce klasörü yeniden ilişkilendirin.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Bilinmeyen hata. Lütfen Velmarin Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Hesabınız devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Hesabınız devre dışı bırakıldı. Lütfen yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Oturum açma ayrıcalığı gerekiyor. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Kullanıcı bulunamadı.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Girdiğiniz kullanıcı adı değiştirildi. Güncel kullanıcı adı bilgisi için lütfen yöneticiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Girdiğiniz kullanıcı adı veya parola yanlış. Lütfen doğru bilgileri girdiğinizden emin olun ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Sunucudaki geçerli paket sürümü daha eski. Lütfen sunucudaki paketi güncelleyin veya yardım için Velmarin Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Aracının geçerli sürümü daha eski. Lütfen aracıyı güncelleyin.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>%2 hesabı üzerinden %1 sunucusuna bağlanıldı.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Aracı güncellenemedi.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 çalışıyor.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Proxy kimlik doğrulamasını etkinleştir</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Sunucu IP'si</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>El ile kurulum</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Otomatik algıla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Ayarları</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Bağlantıyı Düzenle</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>{server} sunucusu eklendi.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>{server} vSphere ana bilgisayarı eklendi.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>{device_name} cihazının aktarım hızı: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>{task} görevinin tekilleştirme hızı: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>{template} şablonu {device_name} cihazına uygulandı.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>{device_name} cihazı bağlandı.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>{device_name} cihazı için tekilleştirme iptal edildi.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>{device_name} cihazı için tekilleştirme başarısız oldu.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>{device_name} cihazı için tekilleştirme başladı.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>{device_name} cihazı için tekilleştirme tamamlandı.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>{device_name} cihazının sanal makinesi dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>{device_name} cihazı oturumu kapattı.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>{device_name} cihazı bulunamadı.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>{device_name} cihazı çevrimdışı.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>{device_name} cihazı Pemberlin'de açıldı.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>{device_name} bilgisayarı çevrimdışı.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>{device_name} cihazı kaldırıldı.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Başka bir yedekleme görevi çalışıyor.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Başka bir geri yükleme görevi çalışıyor.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>SSH anahtarıyla kimlik doğrulama başarısız oldu.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Bağlantı durduruldu.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>Bağlantı reddedildi.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Ana bilgisayar adı çözümlenemedi.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Bir veritabanı hatası oluştu.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Yedekleme deposu eksik.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Yükseltme başarısız oldu.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Kota yeterli değil.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Dosya okunamadı.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Erişim denetim listesi ayarlanamadı.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Dosya öznitelikleri ayarlanamadı.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Dosya yazılamadı.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Klasör içeriği listelenemedi.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Dosya adı çok uzun.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Dosya türü desteklenmiyor.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Klasör geçersiz.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Klasöre erişim izni yok.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Klasör izinleri yetersiz.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Klasör türü desteklenmiyor.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Klasör kullanımda.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH anahtarı geçersiz.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH anahtarı geçersiz veya parola ifadesi eksik.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Bir giriş/çıkış hatası oluştu.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Bir İnternet hatası oluştu.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>İşlem kesintiye uğradı.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Değer geçersiz.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Hesap geçersiz.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Birim geçersiz.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Modüller listelenemedi.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Yerel yedekleme klasörü bulunamadı.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Yerel yol zaten mevcut.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Yerel yol bir klasör.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Yerel yola erişim izni yok.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Yerel alan yetersiz.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Yerel yol bir klasör değil.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Yerel yol bulunamadı.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Ana bilgisayara giden yol yok.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Kullanılabilir sürüm yok.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>SSH anahtarı seçilmedi.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Erişim denetim listeleri desteklenmiyor.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Genişletilmiş öznitelikler desteklenmiyor.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>{task} görevi oluşturuldu.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>{task} görevinin yedekleme klasörü değiştirildi.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>{task} görevinin bant genişliği ayarı değiştirildi.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>{task} görevinin adı {new_task} olarak değiştirildi.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>{task} görevinin zamanlaması kapatıldı.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>{task} görevinin zamanlaması açıldı.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>{task} görevi kaldırıldı.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Dosyaların yalnızca bir kısmı aktarıldı.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>İşlem desteklenmiyor.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>{path} yolunun erişim denetim listesi ayarlanamadı.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>{path} yolunun öznitelikleri ayarlanamadı.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>İzin reddedildi.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Uzak klasör izinleri yetersiz.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Yedekleme deposu taşındı.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>rsync komutu bulunamadı.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Bir yedekleme görevi zaten çalışıyor.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Bir geri yükleme görevi zaten çalışıyor.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Bir sunucu hatası oluştu.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Sunucudaki yedekleme klasörü bulunamadı.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Sunucu bu IP adresini reddetti.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Sunucu cihazı veya kaynağı meşgul.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Sunucu devre dışı.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Yol sunucuda zaten mevcut.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Sunucu geçersiz bir seçenek aldı.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Sunucu yolu bir klasör.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Sunucuda izin yok.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Sunucuda yeterli alan yok.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Sunucu yolu bir klasör değil.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Sunucu yolu bulunamadı.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Sunucu çevrimdışı.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Sunucu kullanımda.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Öznitelikler ayarlanamadı.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Paylaşılan klasör türü desteklenmiyor.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Paylaşılan klasör bağlı değil.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Yeterli alan yok.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>SSH anahtarı karşıya yüklenemedi.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Güvenli bağlantı reddedildi.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Sertifika doğrulanamadı.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Bir sistem hatası oluştu.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Görev çalıştırılamadı.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Görev adı zaten kullanımda.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Bağlantı testi başarısız oldu.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>İşlem zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Çok fazla hata oluştu.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Hizmete bağlanılamıyor.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Bilinmeyen modül.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Yükseltiliyor...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Gölge kopya hizmeti hatalı bir durumda.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Gölge kopya depolama alanı dolu.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Gölge kopya bulunamadı.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Gölge kopya hizmeti bu işlemi desteklemiyor.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Sanal makine sürümü uyumlu değil.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Bilinmeyen bir iç hata oluştu. Lütfen Velmarin Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>İş kuyruğu çalışmıyor.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>{path} bağlama klasörü zaten mevcut.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>{path} yolu yedeklendi.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>{path} yolunun öznitelikleri yedeklenemedi.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>{path} yolu yedeklenemedi.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>{path} yolu indirildi.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>{path} geri yükleme yolu geri yüklendi.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>{path} yolunun öznitelikleri geri yüklenemedi.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>{path} yolunun geri yüklenmesi iptal edildi.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>{path} geri yükleme yolu oluşturulamadı.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>{path} yolunun üzerine yazıldı (yol zaten mevcut).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>{path} yolu atlandı (yol zaten mevcut).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Cihaz bilgileri alınıyor.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Bir iç hata nedeniyle görev oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Görev oluşturulamadı: yedekleme hedefinde kotaya ulaşıldı.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Görev oluşturulamadı: yedekleme hedefinde boş alan kalmadı.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Görev oluşturulamadı: {share_name} paylaşılan klasörü mevcut değil.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Görev oluşturulamadı: klasör zaten yedekleme verileri içeriyor.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>{device_name} cihazında bir veritabanı hatası oluştu.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>{device_name} cihazı yükseltiliyor.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Anlık görüntü okunamadı. İz hatasını dışlamak için lütfen cihazın disklerini kontrol edin. (Hata Kodu: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>{path} dosyası oluşturulamadı. (Hata Kodu: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>{path} yolunun verileri {offset} uzaklığında eksik.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>{path} yolunun geri yüklenmesi yeniden deneniyor.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>{path} dosyası yazılamadı. (Hata Kodu: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>{volume_name} biriminin anlık görüntüsü bulunamadı.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>{volume_name} biriminin anlık görüntüsü başarıyla alındı.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>{volume_name} biriminin anlık görüntüsü alınamadı. (Hata Kodu: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>{volume_name} biriminin anlık görüntü kümesi başarıyla alındı.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>{volume_name} biriminin anlık görüntü kümesi alınamadı.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>{volume_name} biriminin anlık görüntü kümesi alınmaya başlanıyor.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>{volume_name} biriminin anlık görüntüsü alınmaya başlanıyor.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>{task} yedekleme görevi bir olay tarafından tetiklendi.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Cihaz bilgileri başarıyla karşıya yüklendi.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Cihaz bilgileri karşıya yüklenemedi.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Cihaz bilgileri karşıya yüklenmeye başlanıyor.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>{volume_name} biriminin içeriği başarıyla okundu ve karşıya yüklendi.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>{volume_name} biriminin içeriği okunup karşıya yüklenemedi.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>{volume_name} biriminin içeriği okunmaya ve karşıya yüklenmeye başlanıyor.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Yedekleme görüntüsü açılamadı.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Yedekleme hedefindeki veriler bozuk; lütfen görevleri hedeften el ile kaldırın.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Yedekleme hedefindeki {path} yolunun verileri bozuk.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Yedekleme hedefindeki dosyalara erişilirken beklenmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Hedef paylaşılan klasör altındaki bazı alt klasörlere veya dosyalara erişim izni yetersiz.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Yedekleme sunucusunun sistem biriminde kotaya ulaşıldı.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Yedekleme sunucusunun sistem biriminde boş alan kalmadı.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Yedekleme hedefinin veritabanı eksik.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Yedekleme hedef klasörü eksik.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>{path} yedekleme hedef klasörü eksik.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Yedekleme hedefindeki sürüm klasörü eksik.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Yedekleme hedefi salt okunur bir dosya sisteminde.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Yedekleme hedefi eksik.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Bir sanal disk hatası oluştu.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Bir sanal disk işlemi yeniden deneniyor.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Yeniden ilişkilendirilemedi: veriler bozuk.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Yeniden ilişkilendirilemedi: yeterli alan yok.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Yeniden ilişkilendirilemedi: izin reddedildi.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>{share_name} yedekleme hedefi yeniden ilişkilendirilemedi.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>{share_name} yedekleme hedefi yeniden ilişkilendirildi.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>{server} sunucusu kaldırıldı.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>{server} sunucusu kaldırılamadı.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>{server} sunucusu kaldırılmaya başlanıyor.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>{vm} sanal makinesi {task} görevinden kaldırılamadı.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>{vm} sanal makinesi {task} görevinden kaldırıldı.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>{vm} sanal makinesi {task} görevinden kaldırılmaya başlanıyor.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>{task} geri yükleme görevi iptal edildi.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>{task} geri yükleme görevi başka bir görevle çakışıyor.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>{task} geri yükleme görevi başarısız oldu.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>{task} geri yükleme görevi tamamlandı.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>{task} geri yükleme görevi kısmen tamamlandı.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>{task} geri yükleme görevi başladı.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>{task} geri yükleme görevi bulunamadı.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>{task} geri yükleme görevinin sürümü bulunamadı.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>{task} geri yükleme görevi uyarılarla tamamlandı.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Sürüm silinemedi: sürüm şu anda siliniyor.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Sürüm silinemedi: sürüm şu anda geri yükleniyor.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Sürüm silinemedi: işleme izin verilmiyor.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Bilinmeyen bir hata nedeniyle sürüm silinemedi.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>{share_name} paylaşılan klasörü silindi.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>{share_name} paylaşılan klasörünün yolu değiştirildi.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>{share_name} paylaşılan klasörünün adı {new_share_name} olarak değiştirildi.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Veriler bozuk.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Depolama meşgul.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>{share_name} depolaması oluşturuldu.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>{share_name} depolaması kaldırıldı.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>{task} görevinin başka bir yedeklemesi çalışıyor.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>{task} yedekleme görevi başka bir görevle çakışıyor.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>{task} yedekleme görevi iptal edildi.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>{task} görevinin önbelleğe alınmış verilerinin karşıya yüklenmesi iptal edildi.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Cihaz çevrimdışı olduğundan {task} yedekleme görevi iptal edildi.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>{task} yedekleme görevi oluşturuldu.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>{task} görevi için tekilleştirme iptal edildi.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>{task} görevi için tekilleştirme başarısız oldu.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>{task} görevi için tekilleştirme tamamlandı.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>{task} görevi için tekilleştirme kısmen tamamlandı.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>{task} görevi için tekilleştirme başladı.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>{task} görevi siliniyor.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>{task} görevinin yedekleme verileri silinemedi.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>{task} yedekleme görevi başarısız oldu.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>{task} görevinin ayarları dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>{task} yedekleme görevi tamamlandı.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>{task} görevinin çalışmasına izin verilmiyor.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>{task} görevinin kopyalanırken çalışmasına izin verilmiyor.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>{task} yedekleme görevi kısmen tamamlandı.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>{task} yedekleme görevi duraklatıldı.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>{task} yedekleme görevi yedekleme penceresi nedeniyle duraklatıldı.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>{task} yedekleme görevi kaldırıldı.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>{task} yedekleme görevi sürdürüldü.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>{task} yedekleme görevi başladı.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>{task} yedekleme görevi bir olay tarafından başlatıldı.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>{task} görevinin yedekleme hedefi silinemedi.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>{task} görevinin yedekleme hedefi silindi.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>{task} görevinin yedekleme hedefi silinmeye başlanıyor.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>{task} görevinin bir doğrulaması çalışıyor.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>{task} görevinin bir sürümü silinemedi.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>{task} görevinin bir sürümü silindi.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>{task} görevinin bir sürümü silinmeye başlanıyor.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>{task} görevi önceki bir sürüme geri alındı.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>{task} görevinin eski sürümleri döndürüldü.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>{task} yedekleme görevi uyarılarla tamamlandı.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>{template} şablonu oluşturuldu.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>{template} şablonu değiştirildi.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>{template} şablonunun adı {new_template} olarak değiştirildi.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>{template} şablonu kaldırıldı.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Bilinmeyen bir iç hata oluştu.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Sanal disk kitaplığı sıkıştırmayı desteklemiyor.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Sanal disk kitaplığı şifrelemeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>{task} görevi için video codec'i etkinleştirilemedi.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>{task} görevi için yedekleme doğrulaması iptal edildi.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>{device_name} cihazı için ekran görüntüleri alınamadı.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>{task} görevi için canlı video kaydedilemedi.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>{task} görevi için yedekleme doğrulaması desteklenmiyor.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>{task} görevi için yedekleme doğrulaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>{device_name} cihazının yedekleme dosyalarının kullanılabilirliği test edilemedi.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>{task} görevi için yedekleme doğrulaması kısmen tamamlandı.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>{device_name} cihazının ekran görüntüsü tamamlandı.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>{task} görevi için yedekleme doğrulaması başladı.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>{task} görevi için yedekleme doğrulaması tamamlandı.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Pemberlin'de küme yok. Lütfen önce bir küme oluşturun ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin'de {task} görevi için aynı ada sahip bir birim yok.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin yüklü değil.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin'in yükseltilmesi gerekiyor.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>{server} sunucusunda kimlik doğrulama başarısız oldu.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>{vm} sanal makinesinin yedeklemesi iptal edildi.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>{vm} sanal makinesinin veri deposunda boş alan kalmadı.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin {disk} diski yedekleniyor.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>{vm} sanal makinesinin yedeklemesi başarısız oldu.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>{vm} sanal makinesinin yedeklemesi tamamlandı.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin ayarları yedekleniyor.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>{vm} sanal makinesinin yedeklemesi başladı.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>{vm} sanal makinesinin doğrulaması iptal edildi.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>{vm} sanal makinesinin doğrulaması başarısız oldu.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>{vm} sanal makinesinin doğrulaması tamamlandı.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>{vm} sanal makinesinin doğrulaması başladı.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için değiştirilen blok izleme etkinleştirildi.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için değiştirilen blok izleme etkinleştirilemedi.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>{server} sunucusuna bağlanılamadı.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>{vm} sanal makinesinin tam yedeklemesi alınacak.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>{vm} sanal makinesi bulunamadı.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde anlık görüntü sonrası betik çalıştırılıyor.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde anlık görüntü sonrası betik başarısız oldu.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>{vm} sanal makinesinde anlık görüntü sonrası betik başarısız oldu; hata yok sayıldı.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde anlık görüntü öncesi betik çalıştırılıyor.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde anlık görüntü öncesi betik başarısız oldu.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>{vm} sanal makinesinde anlık görüntü öncesi betik başarısız oldu; hata yok sayıldı.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde bir betik başarısız oldu.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>{vm} sanal makinesindeki bir betik sonuç döndürmedi.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Konuk araçları olmadan {vm} sanal makinesinde betik çalıştırılamaz.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde betiklere izin verilmiyor.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde betik yolu bulunamadı.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Betik {vm} sanal makinesine karşıya yüklenemedi.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>{server} sunucusunun sertifika parmak izi eşleşmiyor.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>{task} geçiş görevi iptal edildi.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>{task} geçiş görevi başarısız oldu.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>{task} geçiş görevi tamamlandı.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>{task} geçiş görevi kısmen tamamlandı.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>{task} geçiş görevi başladı.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>{task} geçiş görevi birden çok sanal makine için başladı.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>{vm} sanal makinesinin geçişi iptal edildi.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>{vm} sanal makinesinin geçişi başarısız oldu.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>{vm} sanal makinesinin geçişi tamamlandı.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>{vm} sanal makinesinin geçişi başladı.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>{task} geçiş görevi uyarılarla tamamlandı.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>{server} vSphere ana bilgisayarı kaldırıldı.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>{vm} sanal makinesinin geri yüklemesi iptal edildi.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>{vm} sanal makinesi için disk oluşturma zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>{vm} sanal makinesini geri yüklemek için paylaşılan klasör oluşturuluyor.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin {disk} diski geri yükleniyor.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>{vm} sanal makinesinin geri yüklemesi başarısız oldu.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin dosyaları aktarılıyor.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>{vm} sanal makinesinin geri yüklemesi tamamlandı.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>{vm} sanal makinesinin konuk sisteminde boş alan kalmadı.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin kayıtları yükleniyor.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için paylaşılan klasör bağlanamadı.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için dosya paylaşım hizmeti başarısız oldu.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>{vm} sanal makinesinin işletim sistemi desteklenmiyor.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin ayarları geri yükleniyor.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>{vm} sanal makinesinin geri yüklemesi başladı.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>{vm} sanal makinesinin geri yüklemesi bir geçişin durmasını bekliyor.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için veri deposu oluşturuluyor.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için klasör oluşturuluyor.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi açılıyor.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi kaydediliyor.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Çakışan {vm} sanal makinesi kaldırılıyor.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>İstek {server} sunucusuna gönderilemedi.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>{vm} sanal makinesinin desteklenmeyen diskleri atlandı.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>{vm} sanal makinesinin desteklenmeyen diskleri atlanacak.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>{vm} sanal makinesinin desteklenmeyen {disk} diski atlandı.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>{vm} sanal makinesinin desteklenmeyen {disk} diski atlanacak.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>{vm} sanal makinesinin anlık görüntüsü kaldırıldı.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin anlık görüntüsü kaldırılamadı.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>{vm} sanal makinesinin anlık görüntüsü alındı.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin anlık görüntüsü alınamadı.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>{vm} sanal makinesinin aktarım hızı: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>{server} sunucusuna SSH üzerinden bağlanılamadı.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Sanal makineler için {task} görevi oluşturuldu.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Sanal makineler için {task} görevi kısmen tamamlandı.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Sanal makineler için {task} görevi kaldırıldı.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>{vm} sanal makinesinin aktarımı tamamlandı.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için {mode} aktarım modu seçildi.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>{vm} sanal makinesi için aktarım modu seçilemedi.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>{vm} sanal makinesinin aktarımı başladı.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinin aktarımı başlatılamadı.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin bir hata döndürdü.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Pemberlin üzerindeki sanal makine kapatılamadı.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Pemberlin üzerindeki sanal makine açılamadı.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Seçilen Pemberlin ana bilgisayarındaki sanal makine açılamadı.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>{vm} sanal makinesinde konuk araçları yüklü değil.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Yedek saklamayı etkinleştir</translation>
    </message>
    <message>
        <source>days</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Günün en son sürümünü şu süre boyunca sakla:</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Sürümleri güne, haftaya, aya ve yıla göre sakla</translation>
    </message>
    <message>
        <source>months</source>
        <translation>ay</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Ayın en son sürümünü şu süre boyunca sakla:</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Birden fazla kurala giren sürümler yalnızca bir kez saklanır.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>hafta</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Haftanın en son sürümünü şu süre boyunca sakla:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>yıl</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Yılın en son sürümünü şu süre boyunca sakla:</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Tüm sürümleri şu süre boyunca sakla:</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Sürümleri aşağıdaki kurallara göre sakla</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Saklama ilkesi uygula</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Tüm sürümleri sakla</translation>
    </message>
</context>
</TS>
