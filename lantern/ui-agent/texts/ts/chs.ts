<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>重试连接</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>编辑连接</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>查看备份状态</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>此应用程序已被其他用户打开。</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>还原门户</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>更改备份类型</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix 代理程序会将此设备备份到备份服务器。</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>备份目标</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>备份源类型</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>裸机备份</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>自定义卷 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>系统卷备份</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>系统卷</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>备份类型</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>物理服务器</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>注销后，此设备的连接将被断开。确定要继续吗？</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>关闭此应用程序不会停止 warden 服务。 </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>请输入管理员的用户名和密码以继续。</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>请使用您的帐户登录以继续</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>上次备份时间：</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>下次备份时间：</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>无备份计划</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>请先登录 Orla 并设置两步验证。</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>输入 6 位验证码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>有还原权限的组 </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>有还原权限的用户</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>最近的活动</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>保留策略</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>服务器信息</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在备份...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>错误 </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>部分完成</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>正在还原... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>正在创建快照...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>无法升级 warden 服务。请联系 Velmarin 技术支持以获取帮助。</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>正在升级 warden 数据库。如果希望升级后自动启动代理程序，请保持此窗口打开。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>正在连接服务器... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开连接...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>在此处连接到备份服务器</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>欢迎使用 Velmarin Harbrix 代理程序向导</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>确认后将创建您的备份任务</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>编辑备份类型</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>身份验证失败。</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>无法获取服务器信息。请联系 Velmarin 技术支持。</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>不允许连接到其他服务器。若要更换服务器，请先注销再继续。</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>网络错误。请检查您的 Internet 连接。如果问题仍然存在，请联系管理员检查服务器的网络状态。</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>无法创建任务。目标可能已加密或不在 Btrfs 卷上。请联系管理员寻求帮助。</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>由于发生意外错误，无法创建任务。请联系 Velmarin 技术支持。</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>无法创建任务。目标不存在。请联系管理员寻求帮助。</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>当前设备已从服务器中移除。请联系管理员以获取进一步帮助。</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>不允许更换备份服务器。</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>服务器上的磁盘已满。请联系管理员解决此问题。</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>无法编辑连接。</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>您无权使用此服务。（原因：%1）</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>您输入的验证码不正确。请确认输入的信息正确，然后重试。</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>未经授权的 IP 地址。</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>此 IP 地址未获准连接。请输入有效的 IP 地址。</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>此 IP 地址在特定时间段内的登录失败次数已达到上限，因此已被阻止。请联系系统管理员。</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>已达到备份目标的配额。</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>备份目标的可用空间不足。</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>服务无法正常启动。请重新启动设备后重试。如果问题仍然存在，请联系 Velmarin 技术支持。 </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>您的容量配额已用完。请联系管理员获取更多空间。</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>无法连接到域或 LDAP 服务器。请确认域或 LDAP 服务器已开启。</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>域或 LDAP 服务器已关闭。</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>该文件夹已包含备份数据，因此无法创建任务。请先重新链接该文件夹。</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>未知错误。请联系 Velmarin 技术支持。</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>您的帐户已被禁用。</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>您的帐户已被禁用。请联系管理员。</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>需要登录权限。 </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>找不到用户。</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>您输入的用户名已被修改。请联系管理员获取最新的用户名信息。</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>您输入的用户名或密码不正确。请确认输入的信息正确，然后重试。</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>服务器上当前的软件包版本较旧。请更新服务器上的软件包，或联系 Velmarin 技术支持以获取帮助。</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>当前代理程序版本较旧。请更新代理程序。</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>已通过帐户 %2 连接到服务器 %1。</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>代理程序更新失败。</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 正在运行。</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>启用代理服务器身份验证</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理服务器</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>服务器 IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理服务器</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>代理服务器设置</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>编辑连接</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>已添加服务器 {server}。</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>已添加 vSphere 主机 {server}。</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>设备 {device_name} 的传输速度：{speed}。</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>任务 {task} 的重复数据删除速度：{speed}。</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>已将模板 {template} 应用到设备 {device_name}。</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>设备 {device_name} 已连接。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>设备 {device_name} 的重复数据删除已取消。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>设备 {device_name} 的重复数据删除失败。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>设备 {device_name} 的重复数据删除已开始。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>设备 {device_name} 的重复数据删除已完成。</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>已导出设备 {device_name} 的虚拟机。</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>设备 {device_name} 已注销。</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>找不到设备 {device_name}。</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>设备 {device_name} 处于脱机状态。</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>已在 Pemberlin 中打开设备 {device_name}。</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>PC {device_name} 处于脱机状态。</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>已移除设备 {device_name}。</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>另一个备份任务正在运行。</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>另一个还原任务正在运行。</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>使用 SSH 密钥进行身份验证失败。</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>连接已中止。</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>连接被拒绝。</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>无法解析主机名。</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>发生数据库错误。</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>备份存储库丢失。</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>升级失败。</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>配额不足。</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>无法设置访问控制列表。</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>无法设置文件属性。</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>无法列出文件夹内容。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>文件名过长。</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>不支持此文件类型。</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>文件夹无效。</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>无权访问该文件夹。</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>文件夹权限不足。</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>不支持此文件夹类型。</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>文件夹正在使用中。</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH 密钥无效。</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH 密钥无效或缺少密码短语。</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>发生输入/输出错误。</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>发生网络错误。</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>操作已中断。</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>值无效。</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>帐户无效。</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>卷无效。</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>无法列出模块。</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>找不到本地备份文件夹。</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>本地路径已存在。</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>本地路径是一个文件夹。</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>无权访问本地路径。</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>本地空间不足。</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>本地路径不是文件夹。</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>找不到本地路径。</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>没有到主机的路由。</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>没有可用的版本。</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>未选择 SSH 密钥。</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>不支持访问控制列表。</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>不支持扩展属性。</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>已创建任务 {task}。</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>任务 {task} 的备份文件夹已更改。</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>任务 {task} 的带宽设置已更改。</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>任务 {task} 已重命名为 {new_task}。</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>任务 {task} 的计划已关闭。</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>任务 {task} 的计划已开启。</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>已移除任务 {task}。</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>仅传输了部分文件。</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>不支持此操作。</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>无法设置 {path} 的访问控制列表。</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>无法设置 {path} 的属性。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>权限被拒绝。</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>远程文件夹权限不足。</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>备份存储库已被移动。</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>找不到 rsync 命令。</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>已有备份任务正在运行。</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>已有还原任务正在运行。</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>发生服务器错误。</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>找不到服务器上的备份文件夹。</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>服务器拒绝了此 IP 地址。</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>服务器设备或资源忙。</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>服务器已禁用。</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>服务器上已存在该路径。</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>服务器收到了无效的选项。</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>服务器路径是一个文件夹。</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>在服务器上没有权限。</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>服务器空间不足。</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>服务器路径不是文件夹。</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>找不到服务器路径。</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>服务器处于脱机状态。</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>服务器正在使用中。</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>无法设置属性。</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>不支持此共享文件夹类型。</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>共享文件夹未装载。</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>空间不足。</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>无法上传 SSH 密钥。</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>安全连接被拒绝。</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>无法验证证书。</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>发生系统错误。</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>任务运行失败。</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>任务名称已被使用。</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>连接测试失败。</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>操作超时。</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>发生的错误过多。</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>无法连接到服务。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>未知模块。</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>正在升级...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>卷影复制服务处于错误状态。</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>卷影副本存储空间已满。</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>找不到卷影副本。</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>卷影复制服务不支持此操作。</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>虚拟机版本不兼容。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>发生未知的内部错误。请联系 Velmarin 技术支持。</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>作业队列未运行。</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>装载文件夹 {path} 已存在。</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>已备份路径 {path}。</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>无法备份 {path} 的属性。</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>无法备份 {path}。</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>已下载路径 {path}。</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>还原路径 {path} 已还原。</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>无法还原 {path} 的属性。</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>{path} 的还原已取消。</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>无法创建还原路径 {path}。</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>已覆盖路径 {path}（路径已存在）。</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>已跳过路径 {path}（路径已存在）。</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>正在获取设备信息。</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>由于内部错误，无法创建任务。</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>无法创建任务：已达到备份目标的配额。</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>无法创建任务：备份目标的可用空间不足。</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>无法创建任务：共享文件夹 {share_name} 不存在。</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>无法创建任务：该文件夹已包含备份数据。</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>设备 {device_name} 上发生数据库错误。</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>正在升级设备 {device_name}。</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>无法读取快照。请检查设备的磁盘以排除磁道错误。（错误代码：{error_code}）</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>无法创建文件 {path}。（错误代码：{error_code}）</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>{path} 在偏移量 {offset} 处的数据丢失。</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>正在重试还原 {path}。</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>无法写入文件 {path}。（错误代码：{error_code}）</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>找不到 {volume_name} 的快照。</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>已成功创建 {volume_name} 的快照。</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>无法创建 {volume_name} 的快照。（错误代码：{error_code}）</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>已成功创建 {volume_name} 的快照集。</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>无法创建 {volume_name} 的快照集。</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>开始创建 {volume_name} 的快照集。</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>开始创建 {volume_name} 的快照。</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>备份任务 {task} 已由事件触发。</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>已成功上传设备信息。</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>无法上传设备信息。</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>开始上传设备信息。</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>已成功读取并上传 {volume_name} 的卷内容。</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>无法读取并上传 {volume_name} 的卷内容。</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>开始读取并上传 {volume_name} 的卷内容。</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>无法打开备份映像。</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>备份目标中的数据已损坏，请从目标中手动删除这些任务。</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>备份目标中 {path} 的数据已损坏。</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>访问备份目标上的文件时发生意外错误。</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>没有足够的权限访问目标共享文件夹下的某些子文件夹或文件。</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>已达到备份服务器系统卷的配额。</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>备份服务器系统卷的可用空间不足。</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>备份目标的数据库丢失。</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>备份目标文件夹丢失。</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>备份目标文件夹 {path} 丢失。</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>备份目标中的版本文件夹丢失。</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>备份目标位于只读文件系统中。</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>备份目标丢失。</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>发生虚拟磁盘错误。</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>正在重试虚拟磁盘操作。</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>无法重新链接：数据已损坏。</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>无法重新链接：空间不足。</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>无法重新链接：权限被拒绝。</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>无法重新链接备份目标 {share_name}。</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>已重新链接备份目标 {share_name}。</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>已移除服务器 {server}。</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>无法移除服务器 {server}。</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>开始移除服务器 {server}。</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>无法从任务 {task} 中移除虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>已从任务 {task} 中移除虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>开始从任务 {task} 中移除虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>还原任务 {task} 已取消。</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>还原任务 {task} 与另一个任务冲突。</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>还原任务 {task} 失败。</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>还原任务 {task} 已完成。</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>还原任务 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>还原任务 {task} 已开始。</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>找不到还原任务 {task}。</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>找不到还原任务 {task} 的版本。</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>还原任务 {task} 已完成，但有警告。</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>无法删除版本：该版本正在被删除。</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>无法删除版本：该版本正在被还原。</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>无法删除版本：不允许此操作。</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>由于未知错误，无法删除版本。</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>已删除共享文件夹 {share_name}。</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>共享文件夹 {share_name} 的路径已更改。</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>共享文件夹 {share_name} 已重命名为 {new_share_name}。</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>数据已损坏。</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>存储忙。</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>已创建存储 {share_name}。</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>已移除存储 {share_name}。</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>任务 {task} 的另一个备份正在运行。</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>备份任务 {task} 与另一个任务冲突。</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>备份任务 {task} 已取消。</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>任务 {task} 的缓存数据上传已取消。</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>由于设备处于脱机状态，备份任务 {task} 已取消。</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>已创建备份任务 {task}。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>任务 {task} 的重复数据删除已取消。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>任务 {task} 的重复数据删除失败。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>任务 {task} 的重复数据删除已完成。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>任务 {task} 的重复数据删除已部分完成。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>任务 {task} 的重复数据删除已开始。</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>任务 {task} 正在被删除。</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>无法删除任务 {task} 的备份数据。</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>备份任务 {task} 失败。</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>无法导出任务 {task} 的设置。</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>备份任务 {task} 已完成。</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>不允许运行任务 {task}。</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>任务 {task} 正在被复制，不允许运行。</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>备份任务 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>备份任务 {task} 已暂停。</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>备份任务 {task} 已被备份时段暂停。</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>已移除备份任务 {task}。</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>备份任务 {task} 已恢复运行。</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>备份任务 {task} 已开始。</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>备份任务 {task} 已由事件启动。</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>无法删除任务 {task} 的备份目标。</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>已删除任务 {task} 的备份目标。</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>开始删除任务 {task} 的备份目标。</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>任务 {task} 的验证正在运行。</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>无法删除任务 {task} 的一个版本。</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>已删除任务 {task} 的一个版本。</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>开始删除任务 {task} 的一个版本。</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>任务 {task} 已回滚到较早的版本。</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>已轮换任务 {task} 的旧版本。</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>备份任务 {task} 已完成，但有警告。</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>已创建模板 {template}。</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>模板 {template} 已更改。</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>模板 {template} 已重命名为 {new_template}。</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>已移除模板 {template}。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>发生未知的内部错误。</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>虚拟磁盘库不支持压缩。</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>虚拟磁盘库不支持加密。</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>无法激活任务 {task} 的视频编解码器。</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>任务 {task} 的备份验证已取消。</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>无法为设备 {device_name} 截取屏幕截图。</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>无法为任务 {task} 录制实时视频。</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>任务 {task} 不支持备份验证。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>任务 {task} 的备份验证失败。</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>无法测试设备 {device_name} 的备份文件的可用性。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>任务 {task} 的备份验证已部分完成。</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>设备 {device_name} 的屏幕截图已完成。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>任务 {task} 的备份验证已开始。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>任务 {task} 的备份验证已完成。</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Pemberlin 中不存在群集。请先创建群集，然后重试。</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin 中没有与任务 {task} 同名的卷。</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>未安装 Pemberlin。</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>需要升级 Pemberlin。</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>对 {server} 的身份验证失败。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>虚拟机 {vm} 的备份已取消。</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>虚拟机 {vm} 的数据存储可用空间不足。</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>正在备份虚拟机 {vm} 的磁盘 {disk}。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>虚拟机 {vm} 的备份失败。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>虚拟机 {vm} 的备份已完成。</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>正在备份虚拟机 {vm} 的设置。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>虚拟机 {vm} 的备份已开始。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>虚拟机 {vm} 的验证已取消。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>虚拟机 {vm} 的验证失败。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>虚拟机 {vm} 的验证已完成。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>虚拟机 {vm} 的验证已开始。</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>已为虚拟机 {vm} 启用更改块跟踪。</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>无法为虚拟机 {vm} 启用更改块跟踪。</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>无法连接到 {server}。</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>将对虚拟机 {vm} 执行完整备份。</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>找不到虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>正在虚拟机 {vm} 上运行快照后脚本。</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>虚拟机 {vm} 上的快照后脚本运行失败。</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>虚拟机 {vm} 上的快照后脚本运行失败；已忽略此失败。</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>正在虚拟机 {vm} 上运行快照前脚本。</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>虚拟机 {vm} 上的快照前脚本运行失败。</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>虚拟机 {vm} 上的快照前脚本运行失败；已忽略此失败。</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>虚拟机 {vm} 上的脚本运行失败。</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>虚拟机 {vm} 上的脚本未返回结果。</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>未安装客户机工具，无法在虚拟机 {vm} 上运行脚本。</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>不允许在虚拟机 {vm} 上运行脚本。</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>在虚拟机 {vm} 上找不到脚本路径。</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>无法将脚本上传到虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>{server} 的证书指纹不匹配。</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>迁移任务 {task} 已取消。</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>迁移任务 {task} 失败。</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>迁移任务 {task} 已完成。</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>迁移任务 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>迁移任务 {task} 已开始。</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>已为多台虚拟机启动迁移任务 {task}。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>虚拟机 {vm} 的迁移已取消。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>虚拟机 {vm} 的迁移失败。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>虚拟机 {vm} 的迁移已完成。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>虚拟机 {vm} 的迁移已开始。</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>迁移任务 {task} 已完成，但有警告。</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>已移除 vSphere 主机 {server}。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>虚拟机 {vm} 的还原已取消。</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>为虚拟机 {vm} 创建磁盘超时。</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>正在创建用于还原虚拟机 {vm} 的共享文件夹。</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>正在还原虚拟机 {vm} 的磁盘 {disk}。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>虚拟机 {vm} 的还原失败。</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>正在传输虚拟机 {vm} 的文件。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>虚拟机 {vm} 的还原已完成。</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>虚拟机 {vm} 的客户机可用空间不足。</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>正在加载虚拟机 {vm} 的记录。</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>无法为虚拟机 {vm} 装载共享文件夹。</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>虚拟机 {vm} 的文件共享服务失败。</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>不支持虚拟机 {vm} 的操作系统。</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>正在还原虚拟机 {vm} 的设置。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>虚拟机 {vm} 的还原已开始。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>虚拟机 {vm} 的还原正在等待迁移停止。</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>正在为虚拟机 {vm} 创建数据存储。</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>正在为虚拟机 {vm} 创建文件夹。</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>正在打开虚拟机 {vm} 的电源。</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>正在注册虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>正在移除冲突的虚拟机 {vm}。</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>无法向 {server} 发送请求。</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>已跳过虚拟机 {vm} 中不受支持的磁盘。</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>将跳过虚拟机 {vm} 中不受支持的磁盘。</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>已跳过虚拟机 {vm} 中不受支持的磁盘 {disk}。</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>将跳过虚拟机 {vm} 中不受支持的磁盘 {disk}。</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>已移除虚拟机 {vm} 的快照。</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>无法移除虚拟机 {vm} 的快照。</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>已创建虚拟机 {vm} 的快照。</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>无法创建虚拟机 {vm} 的快照。</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>虚拟机 {vm} 的传输速度：{speed}。</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>无法通过 SSH 连接到 {server}。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>已创建虚拟机任务 {task}。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>虚拟机任务 {task} 已部分完成。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>已移除虚拟机任务 {task}。</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>虚拟机 {vm} 的传输已完成。</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>已为虚拟机 {vm} 选择传输模式 {mode}。</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>无法为虚拟机 {vm} 选择传输模式。</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>虚拟机 {vm} 的传输已开始。</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>无法开始虚拟机 {vm} 的传输。</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin 返回了错误。</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>无法关闭 Pemberlin 上虚拟机的电源。</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>无法打开 Pemberlin 上虚拟机的电源。</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>无法在所选的 Pemberlin 主机上打开虚拟机的电源。</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>虚拟机 {vm} 上未安装客户机工具。</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>启用备份保留</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>保留每天的最新版本，保留期限为</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>按天、周、月和年保留版本</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>保留每月的最新版本，保留期限为</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>符合多条规则的版本只保留一份。</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>保留每周的最新版本，保留期限为</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>保留每年的最新版本，保留期限为</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>保留所有版本，保留期限为</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>按以下规则保留版本</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>应用保留策略</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>保留所有版本</translation>
    </message>
</context>
</TS>
