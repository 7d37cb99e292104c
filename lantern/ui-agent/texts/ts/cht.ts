<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>重試連線</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>編輯連線</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>檢視備份狀態</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>此應用程式已由其他使用者開啟。</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>還原入口網站</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>變更備份類型</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix 代理程式會將此裝置備份至備份伺服器。</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>備份目的地</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>備份來源類型</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>裸機備份</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>自訂磁碟區 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>系統磁碟區備份</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>系統磁碟區</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>備份類型</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>實體伺服器</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>登出後，此裝置的連線將會中斷。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>關閉此應用程式不會停止 warden 服務。 </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>請輸入管理員的使用者名稱和密碼以繼續。</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>請使用您的帳戶登入以繼續</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>上次備份時間：</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>下次備份時間：</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>無備份排程</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>請先登入 Orla 並設定兩步驟驗證。</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>輸入 6 位數驗證碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>具有還原權限的群組 </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>具有還原權限的使用者</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>最近的活動</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>保留原則</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>伺服器資訊</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>錯誤 </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>部分完成</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>正在還原... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>正在建立快照...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>無法升級 warden 服務。請聯絡 Velmarin 技術支援以取得協助。</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>正在升級 warden 服務的資料庫。若您希望升級後自動啟動代理程式，請勿關閉此視窗。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>正在連線至伺服器... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在中斷連線...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>在此連線至備份伺服器</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>歡迎使用 Velmarin Harbrix 代理程式精靈</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>確認後將會建立您的備份任務</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>編輯備份類型</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>驗證失敗。</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>無法擷取伺服器資訊。請聯絡 Velmarin 技術支援。</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>不允許連線至其他伺服器。若要變更為其他伺服器，請先登出。</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>網際網路錯誤。請檢查您的網際網路連線。若問題仍然存在，請聯絡管理員檢查伺服器的網際網路狀態。</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>無法建立任務。目的地可能已加密或不在 Btrfs 磁碟區中。請聯絡管理員尋求協助。</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>發生未預期的錯誤，無法建立任務。請聯絡 Velmarin 技術支援。</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>無法建立任務。目的地不存在。請聯絡管理員尋求協助。</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>目前的裝置已從伺服器中移除。請聯絡您的管理員以取得進一步協助。</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>不允許變更備份伺服器。</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>伺服器上的磁碟已滿。請聯絡管理員解決此問題。</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>無法編輯連線。</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>您沒有使用此服務的權限。（原因：%1）</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>您輸入的驗證碼不正確。請確認您輸入的資訊正確後再試一次。</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>未經授權的 IP 位址。</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>此 IP 位址未獲授權連線。請輸入有效的 IP 位址。</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>此 IP 位址已遭封鎖，因為在特定時間內登入失敗的次數已達允許的上限。請聯絡系統管理員。</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>備份目的地已達配額上限。</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>備份目的地的可用空間不足。</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>服務無法正常啟動。請重新啟動您的裝置後再試一次。若問題仍然存在，請聯絡 Velmarin 技術支援。 </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>您的容量配額已用盡。請聯絡管理員以取得額外空間。</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>無法連線至網域或 LDAP 伺服器。請確認網域或 LDAP 伺服器已開啟。</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>網域或 LDAP 伺服器已關閉。</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>無法建立任務，因為資料夾中已有備份資料。請先重新連結該資料夾。</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>未知的錯誤。請聯絡 Velmarin 技術支援。</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>您的帳戶已被停用。</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>您的帳戶已被停用。請聯絡管理員。</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>需要登入權限。 </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>找不到使用者。</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>您輸入的使用者名稱已被修改。請聯絡管理員以取得最新的使用者名稱資訊。</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>您輸入的使用者名稱或密碼不正確。請確認您輸入的資訊正確後再試一次。</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>伺服器上目前的套件版本較舊。請更新伺服器上的套件，或聯絡 Velmarin 技術支援以取得協助。</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>目前的代理程式版本較舊。請更新代理程式。</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>已透過帳戶 %2 連線至伺服器 %1。</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>代理程式更新失敗。</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 正在執行。</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>啟用 Proxy 驗證</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>伺服器 IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy 設定</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>編輯連線</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>已新增伺服器 {server}。</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>已新增 vSphere 主機 {server}。</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>裝置 {device_name} 的傳輸速度：{speed}。</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>任務 {task} 的重複資料刪除速度：{speed}。</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>已將範本 {template} 套用至裝置 {device_name}。</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>裝置 {device_name} 已連線。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>已取消裝置 {device_name} 的重複資料刪除。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>裝置 {device_name} 的重複資料刪除失敗。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>裝置 {device_name} 的重複資料刪除已開始。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>裝置 {device_name} 的重複資料刪除已完成。</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>已匯出裝置 {device_name} 的虛擬機器。</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>裝置 {device_name} 已登出。</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>找不到裝置 {device_name}。</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>裝置 {device_name} 已離線。</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>已在 Pemberlin 中開啟裝置 {device_name}。</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>PC {device_name} 已離線。</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>已移除裝置 {device_name}。</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>另一個備份任務正在執行。</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>另一個還原任務正在執行。</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>使用 SSH 金鑰驗證失敗。</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>連線已中止。</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>連線遭拒。</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>無法解析主機名稱。</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>發生資料庫錯誤。</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>找不到備份存放庫。</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>升級失敗。</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>配額不足。</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>無法設定存取控制清單。</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>無法設定檔案屬性。</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>無法列出資料夾內容。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>檔案名稱過長。</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>不支援此檔案類型。</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>資料夾無效。</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>沒有存取資料夾的權限。</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>資料夾權限不足。</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>不支援此資料夾類型。</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>資料夾正在使用中。</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH 金鑰無效。</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH 金鑰無效或缺少其複雜密碼。</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>發生輸入或輸出錯誤。</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>發生網際網路錯誤。</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>操作已中斷。</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>值無效。</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>帳戶無效。</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>磁碟區無效。</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>無法列出模組。</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>找不到本機備份資料夾。</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>本機路徑已存在。</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>本機路徑是資料夾。</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>沒有存取本機路徑的權限。</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>本機空間不足。</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>本機路徑不是資料夾。</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>找不到本機路徑。</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>沒有通往主機的路由。</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>沒有可用的版本。</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>未選取 SSH 金鑰。</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>不支援存取控制清單。</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>不支援延伸屬性。</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>已建立任務 {task}。</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>已變更任務 {task} 的備份資料夾。</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>已變更任務 {task} 的頻寬設定。</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>已將任務 {task} 重新命名為 {new_task}。</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>已關閉任務 {task} 的排程。</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>已開啟任務 {task} 的排程。</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>已移除任務 {task}。</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>僅傳輸了部分檔案。</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>不支援此操作。</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>密碼不正確。</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>無法設定 {path} 的存取控制清單。</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>無法設定 {path} 的屬性。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>權限遭拒。</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>遠端資料夾權限不足。</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>備份存放庫已移動。</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>找不到 rsync 命令。</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>已有備份任務正在執行。</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>已有還原任務正在執行。</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>發生伺服器錯誤。</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>找不到伺服器上的備份資料夾。</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>伺服器拒絕了此 IP 位址。</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>伺服器裝置或資源忙碌中。</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>伺服器已停用。</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>伺服器上已存在此路徑。</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>伺服器收到無效的選項。</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>伺服器路徑是資料夾。</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>沒有伺服器上的權限。</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>伺服器上的空間不足。</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>伺服器路徑不是資料夾。</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>找不到伺服器路徑。</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>伺服器已離線。</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>伺服器正在使用中。</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>無法設定屬性。</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>不支援此共用資料夾類型。</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>共用資料夾未掛載。</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>空間不足。</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>無法上傳 SSH 金鑰。</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>安全連線遭拒。</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>無法驗證憑證。</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>發生系統錯誤。</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>任務執行失敗。</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>此任務名稱已被使用。</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>連線測試失敗。</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>操作逾時。</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>發生過多錯誤。</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>無法連線至服務。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>未知的模組。</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>正在升級...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>陰影複製服務處於錯誤狀態。</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>陰影複製儲存區已滿。</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>找不到陰影複製。</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>陰影複製服務不支援此操作。</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>虛擬機器版本不相容。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>發生未知的內部錯誤。請聯絡 Velmarin 技術支援。</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>工作佇列未在執行。</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>掛載資料夾 {path} 已存在。</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>已備份路徑 {path}。</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>無法備份 {path} 的屬性。</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>無法備份 {path}。</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>已下載路徑 {path}。</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>已還原路徑 {path}。</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>無法還原 {path} 的屬性。</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>已取消 {path} 的還原。</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>無法建立還原路徑 {path}。</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>已覆寫路徑 {path}（路徑已存在）。</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>已略過路徑 {path}（路徑已存在）。</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>正在擷取裝置資訊。</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>發生內部錯誤，無法建立任務。</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>無法建立任務：備份目的地已達配額上限。</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>無法建立任務：備份目的地的可用空間不足。</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>無法建立任務：共用資料夾 {share_name} 不存在。</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>無法建立任務：資料夾中已有備份資料。</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>裝置 {device_name} 上發生資料庫錯誤。</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>裝置 {device_name} 正在升級。</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>無法讀取快照。請檢查裝置的磁碟以排除磁軌錯誤。（錯誤碼：{error_code}）</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>無法建立檔案 {path}。（錯誤碼：{error_code}）</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>{path} 在位移 {offset} 處缺少資料。</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>正在重試還原 {path}。</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>無法寫入檔案 {path}。（錯誤碼：{error_code}）</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>找不到 {volume_name} 的快照。</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>已成功建立 {volume_name} 的快照。</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>無法建立 {volume_name} 的快照。（錯誤碼：{error_code}）</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>已成功建立 {volume_name} 的快照集。</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>無法建立 {volume_name} 的快照集。</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>開始建立 {volume_name} 的快照集。</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>開始建立 {volume_name} 的快照。</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>備份任務 {task} 已由事件觸發。</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>已成功上傳裝置資訊。</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>無法上傳裝置資訊。</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>開始上傳裝置資訊。</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>已成功讀取並上傳 {volume_name} 的磁碟區內容。</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>無法讀取並上傳 {volume_name} 的磁碟區內容。</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>開始讀取並上傳 {volume_name} 的磁碟區內容。</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>無法開啟備份映像。</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>備份目的地中的資料已損毀，請手動從目的地移除這些任務。</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>備份目的地中 {path} 的資料已損毀。</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>存取備份目的地上的檔案時發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>權限不足，無法存取目的地共用資料夾下的某些子資料夾或檔案。</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>備份伺服器的系統磁碟區已達配額上限。</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>備份伺服器的系統磁碟區可用空間不足。</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>找不到備份目的地的資料庫。</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>找不到備份目的地資料夾。</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>找不到備份目的地資料夾 {path}。</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>找不到備份目的地中的版本資料夾。</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>備份目的地位於唯讀檔案系統中。</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>找不到備份目的地。</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>發生虛擬磁碟錯誤。</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>正在重試虛擬磁碟操作。</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>無法重新連結：資料已損毀。</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>無法重新連結：空間不足。</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>無法重新連結：權限遭拒。</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>無法重新連結備份目的地 {share_name}。</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>已重新連結備份目的地 {share_name}。</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>已移除伺服器 {server}。</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>無法移除伺服器 {server}。</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>開始移除伺服器 {server}。</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>無法從任務 {task} 中移除虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>已從任務 {task} 中移除虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>開始從任務 {task} 中移除虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>已取消還原任務 {task}。</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>還原任務 {task} 與其他任務衝突。</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>還原任務 {task} 失敗。</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>還原任務 {task} 已完成。</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>還原任務 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>還原任務 {task} 已開始。</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>找不到還原任務 {task}。</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>找不到還原任務 {task} 的版本。</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>還原任務 {task} 已完成，但有警告。</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>無法刪除版本：該版本正在刪除中。</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>無法刪除版本：該版本正在還原中。</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>無法刪除版本：不允許此操作。</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>發生未知的錯誤，無法刪除版本。</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>已刪除共用資料夾 {share_name}。</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>已變更共用資料夾 {share_name} 的路徑。</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>已將共用資料夾 {share_name} 重新命名為 {new_share_name}。</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>資料已損毀。</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>儲存空間忙碌中。</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>已建立儲存空間 {share_name}。</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>已移除儲存空間 {share_name}。</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>任務 {task} 的另一個備份正在執行。</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>備份任務 {task} 與其他任務衝突。</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>已取消備份任務 {task}。</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>已取消任務 {task} 的快取資料上傳。</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>由於裝置已離線，已取消備份任務 {task}。</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>已建立備份任務 {task}。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>已取消任務 {task} 的重複資料刪除。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>任務 {task} 的重複資料刪除失敗。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>任務 {task} 的重複資料刪除已完成。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>任務 {task} 的重複資料刪除已部分完成。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>任務 {task} 的重複資料刪除已開始。</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>任務 {task} 正在刪除中。</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>無法刪除任務 {task} 的備份資料。</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>備份任務 {task} 失敗。</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>無法匯出任務 {task} 的設定。</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>備份任務 {task} 已完成。</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>不允許執行任務 {task}。</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>任務 {task} 正在複製中，不允許執行。</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>備份任務 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>備份任務 {task} 已暫停。</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>備份任務 {task} 因備份時段而暫停。</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>已移除備份任務 {task}。</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>備份任務 {task} 已繼續。</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>備份任務 {task} 已開始。</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>備份任務 {task} 已由事件啟動。</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>無法刪除任務 {task} 的備份目的地。</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>已刪除任務 {task} 的備份目的地。</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>開始刪除任務 {task} 的備份目的地。</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>任務 {task} 的驗證正在執行。</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>無法刪除任務 {task} 的版本。</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>已刪除任務 {task} 的一個版本。</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>開始刪除任務 {task} 的一個版本。</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>已將任務 {task} 回復至較早的版本。</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>已輪替任務 {task} 的舊版本。</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>備份任務 {task} 已完成，但有警告。</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>已建立範本 {template}。</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>已變更範本 {template}。</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>已將範本 {template} 重新命名為 {new_template}。</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>已移除範本 {template}。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>發生未知的內部錯誤。</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>虛擬磁碟程式庫不支援壓縮。</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>虛擬磁碟程式庫不支援加密。</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>無法為任務 {task} 啟用視訊轉碼器。</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>已取消任務 {task} 的備份驗證。</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>無法為裝置 {device_name} 擷取螢幕畫面。</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>無法為任務 {task} 錄製即時影片。</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>任務 {task} 不支援備份驗證。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>任務 {task} 的備份驗證失敗。</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>無法測試裝置 {device_name} 的備份檔案可用性。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>任務 {task} 的備份驗證已部分完成。</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>裝置 {device_name} 的螢幕畫面擷取已完成。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>任務 {task} 的備份驗證已開始。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>任務 {task} 的備份驗證已完成。</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Pemberlin 中沒有叢集。請先建立叢集後再試一次。</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin 中沒有與任務 {task} 同名的磁碟區。</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>未安裝 Pemberlin。</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin 需要升級。</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>{server} 的驗證失敗。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>已取消虛擬機器 {vm} 的備份。</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>虛擬機器 {vm} 的資料存放區可用空間不足。</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>正在備份虛擬機器 {vm} 的磁碟 {disk}。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>虛擬機器 {vm} 的備份失敗。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>虛擬機器 {vm} 的備份已完成。</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>正在備份虛擬機器 {vm} 的設定。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>虛擬機器 {vm} 的備份已開始。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>已取消虛擬機器 {vm} 的驗證。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>虛擬機器 {vm} 的驗證失敗。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>虛擬機器 {vm} 的驗證已完成。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>虛擬機器 {vm} 的驗證已開始。</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>已為虛擬機器 {vm} 啟用變更區塊追蹤。</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>無法為虛擬機器 {vm} 啟用變更區塊追蹤。</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>無法連線至 {server}。</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>將對虛擬機器 {vm} 執行完整備份。</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>找不到虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>正在虛擬機器 {vm} 上執行快照後指令碼。</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>虛擬機器 {vm} 上的快照後指令碼執行失敗。</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>虛擬機器 {vm} 上的快照後指令碼執行失敗；已忽略此失敗。</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>正在虛擬機器 {vm} 上執行快照前指令碼。</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>虛擬機器 {vm} 上的快照前指令碼執行失敗。</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>虛擬機器 {vm} 上的快照前指令碼執行失敗；已忽略此失敗。</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>虛擬機器 {vm} 上的指令碼執行失敗。</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>虛擬機器 {vm} 上的指令碼未傳回結果。</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>虛擬機器 {vm} 上未安裝客體工具，無法執行指令碼。</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>不允許在虛擬機器 {vm} 上執行指令碼。</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>在虛擬機器 {vm} 上找不到指令碼路徑。</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>無法將指令碼上傳至虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>{server} 的憑證指紋不相符。</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>已取消移轉任務 {task}。</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>移轉任務 {task} 失敗。</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>移轉任務 {task} 已完成。</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>移轉任務 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>移轉任務 {task} 已開始。</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>移轉任務 {task} 已針對多部虛擬機器開始。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>已取消虛擬機器 {vm} 的移轉。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>虛擬機器 {vm} 的移轉失敗。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>虛擬機器 {vm} 的移轉已完成。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>虛擬機器 {vm} 的移轉已開始。</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>移轉任務 {task} 已完成，但有警告。</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>已移除 vSphere 主機 {server}。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>已取消虛擬機器 {vm} 的還原。</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>為虛擬機器 {vm} 建立磁碟時逾時。</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>正在建立用於還原虛擬機器 {vm} 的共用資料夾。</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>正在還原虛擬機器 {vm} 的磁碟 {disk}。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>虛擬機器 {vm} 的還原失敗。</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>正在傳輸虛擬機器 {vm} 的檔案。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>虛擬機器 {vm} 的還原已完成。</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>虛擬機器 {vm} 的客體作業系統可用空間不足。</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>正在載入虛擬機器 {vm} 的記錄。</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>無法為虛擬機器 {vm} 掛載共用資料夾。</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>虛擬機器 {vm} 的檔案共用服務失敗。</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>不支援虛擬機器 {vm} 的作業系統。</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>正在還原虛擬機器 {vm} 的設定。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>虛擬機器 {vm} 的還原已開始。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>虛擬機器 {vm} 的還原正在等待移轉停止。</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>正在為虛擬機器 {vm} 建立資料存放區。</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>正在為虛擬機器 {vm} 建立資料夾。</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>正在開啟虛擬機器 {vm} 的電源。</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>正在登錄虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>正在移除發生衝突的虛擬機器 {vm}。</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>無法將要求傳送至 {server}。</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>已略過虛擬機器 {vm} 不支援的磁碟。</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>將略過虛擬機器 {vm} 不支援的磁碟。</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>已略過虛擬機器 {vm} 不支援的磁碟 {disk}。</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>將略過虛擬機器 {vm} 不支援的磁碟 {disk}。</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>已移除虛擬機器 {vm} 的快照。</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>無法移除虛擬機器 {vm} 的快照。</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>已建立虛擬機器 {vm} 的快照。</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>無法建立虛擬機器 {vm} 的快照。</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>虛擬機器 {vm} 的傳輸速度：{speed}。</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>無法透過 SSH 連線至 {server}。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>已建立虛擬機器任務 {task}。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>虛擬機器任務 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>已移除虛擬機器任務 {task}。</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>虛擬機器 {vm} 的傳輸已完成。</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>已為虛擬機器 {vm} 選擇傳輸模式 {mode}。</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>無法為虛擬機器 {vm} 選擇傳輸模式。</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>虛擬機器 {vm} 的傳輸已開始。</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>無法開始虛擬機器 {vm} 的傳輸。</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin 傳回錯誤。</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>無法在 Pemberlin 上關閉虛擬機器的電源。</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>無法在 Pemberlin 上開啟虛擬機器的電源。</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>無法在選取的 Pemberlin 主機上開啟虛擬機器的電源。</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>虛擬機器 {vm} 上未安裝客體工具。</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>啟用備份保留</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>保留每天的最新版本，期限為</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>依日、週、月和年保留版本</translation>
    </message>
    <message>
        <source>months</source>
        <translation>個月</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>保留每月的最新版本，期限為</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>符合多項規則的版本只會保留一份。</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>保留每週的最新版本，期限為</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>保留每年的最新版本，期限為</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>保留所有版本，期限為</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>依下列規則保留版本</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>套用保留原則</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>保留所有版本</translation>
    </message>
</context>
</TS>
