<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Retry connection</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Edit connection</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>View backup status</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>This application is already opened by another user.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Restore portal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Change the backup type</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix agent backs up this device to the backup server.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Backup destination</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Backup source type</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Bare-metal backup</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Custom volume %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>System volumes backup</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>System volumes</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Physical server</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Once log out, connection from this device will be cut off. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Closing this application will not stop the warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Please enter the administrator's username and password to proceed.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Log in with your account to proceed</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Last backup time:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Next backup time:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>No backup schedule</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Please log in to Orla and set up your 2-step verification first.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Enter a 6-digit verification code</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Groups with permission to restore </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Users with permission to restore</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Recent activities</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Retention policy</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Server information</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backing up...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Partially complete</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Restoring... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Taking snapshot...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; Time</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Connecting to server... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Connect to a backup server here</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Welcome to the Velmarin Harbrix agent wizard</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Your backup task will be created upon confirmation</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Edit Backup Type</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Authentication failed.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Unable to retrieve server information. Please contact Velmarin Technical Support.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Failed to create a task. The destination does not exist. Please contact the admin for help.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>The current device has been removed from the server. Please contact your administrator for further assistance.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Changing backup server is not permitted.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>The disk on the server is full. Please contact the administrator to fix this problem.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Failed to edit the connection.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>You are not authorized to use this service. (Reason:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Unauthorized IP address.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>This IP address is not authorized for connection. Please enter a valid IP address.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Quota reached on the backup destination.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>Backup destination is out of free space.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>You have used up your quota of capacity. Please contact the administrator for extra space.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>The domain or LDAP server is off.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Unable to create the task because the folder already contains backup data. Please relink the folder first.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Unknown error. Please contact Velmarin Technical Support.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Your account has been disabled.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Your account has been disabled. Please contact the administrator.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Login privilege is required. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>User not found.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>The username you entered has been modified. Please contact the administrator for the latest username information.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>The current version of the agent is older. Please update the agent.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Connected to the server %1 via the account %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>The agent failed to be updated.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 is running.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Enable proxy authentication</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manual setup</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Auto-detect</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Edit Connection</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>The server {server} was added.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>The vSphere host {server} was added.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Transfer speed of device {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Deduplication speed of task {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>The template {template} was applied to device {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Device {device_name} connected.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Deduplication for device {device_name} was canceled.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Deduplication for device {device_name} failed.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Deduplication for device {device_name} has started.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Deduplication for device {device_name} was completed.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>The virtual machine of device {device_name} was exported.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Device {device_name} logged out.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Device {device_name} was not found.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Device {device_name} is offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Device {device_name} was opened in Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>The PC {device_name} is offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Device {device_name} was removed.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Another backup task is running.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Another restore task is running.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Authentication with the SSH key failed.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>The connection was aborted.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>The connection was refused.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Could not resolve the host name.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>A database error occurred.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>The backup repository is missing.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>The upgrade failed.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>The quota is not enough.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Failed to read the file.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Failed to set the access control list.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Failed to set the file attributes.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Failed to write the file.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Failed to list the folder.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>The file type is not supported.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>The folder is invalid.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>No permission to access the folder.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>The folder permissions are insufficient.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>The folder type is not supported.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>The folder is in use.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>The SSH key is invalid.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>The SSH key is invalid or its passphrase is missing.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>An input or output error occurred.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>An Internet error occurred.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>The operation was interrupted.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>The value is invalid.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>The account is invalid.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>The volume is invalid.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Failed to list the modules.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>The local backup folder was not found.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>The local path already exists.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>The local path is a folder.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>No permission to access the local path.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>There is not enough local space.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>The local path is not a folder.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>The local path was not found.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>There is no route to the host.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>No version is available.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>No SSH key was selected.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Access control lists are not supported.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Extended attributes are not supported.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>The task {task} was created.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>The backup folder of task {task} was changed.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>The bandwidth setting of task {task} was changed.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>The task {task} was renamed to {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>The schedule of task {task} was turned off.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>The schedule of task {task} was turned on.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>The task {task} was removed.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Only part of the files were transferred.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>The operation is not supported.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Failed to set the access control list of {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Failed to set the attributes of {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>The remote folder permissions are insufficient.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>The backup repository was moved.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>The rsync command was not found.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>A backup task is already running.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>A restore task is already running.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>A server error occurred.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>The backup folder on the server was not found.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>The server denied this IP address.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>The server device or resource is busy.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>The server is disabled.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>The path already exists on the server.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>The server received an invalid option.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>The server path is a folder.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>No permission on the server.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>There is not enough space on the server.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>The server path is not a folder.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>The server path was not found.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>The server is offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>The server is in use.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Failed to set the attributes.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>The shared folder type is not supported.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>The shared folder is not mounted.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>There is not enough space.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Failed to upload the SSH key.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>The secure connection was refused.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>The certificate could not be verified.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>A system error occurred.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>The task failed to run.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>The task name is already in use.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>The connection test failed.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>The operation timed out.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Too many errors occurred.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Unable to connect to the service.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Unknown module.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Upgrading...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>The shadow copy service is in a bad state.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>The shadow copy storage is full.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>The shadow copy was not found.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>The shadow copy service does not support this operation.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>The virtual machine version is not compatible.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>An unknown internal error occurred. Please contact Velmarin Technical Support.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>The job queue is not running.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>The mount folder {path} already exists.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>The path {path} was backed up.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Failed to back up the attributes of {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Failed to back up {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>The path {path} was downloaded.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Restore path {path} restored.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Failed to restore the attributes of {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>The restore of {path} was canceled.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Failed to create the restore path {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>The path {path} was overwritten (path already exists).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>The path {path} was skipped (path already exists).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Retrieving device information.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Failed to create the task because of an internal error.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Failed to create the task: quota reached on the backup destination.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Failed to create the task: the backup destination is out of free space.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Failed to create the task: the shared folder {share_name} does not exist.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Failed to create the task: the folder already contains backup data.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>A database error occurred on device {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Device {device_name} is being upgraded.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Failed to create the file {path}. (Error Code: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Data of {path} is missing at offset {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Retrying the restore of {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Failed to write the file {path}. (Error Code: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Failed to find the snapshot of {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Snapshot for {volume_name} successfully taken.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Snapshot set for {volume_name} successfully taken.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Failed to take snapshot set for {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Starting to take a snapshot set for {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Starting to take a snapshot for {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>The backup task {task} was triggered by an event.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Device information successfully uploaded.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Failed to upload device information.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Starting to upload device information.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Volume content of {volume_name} successfully read and uploaded.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Failed to read and upload the volume content of {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Starting to read and upload the volume content of {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Failed to open the backup image.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>The data of {path} in the backup destination are corrupted.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Unexpected error occurred when accessing files on the backup destination.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Insufficient permission to access certain subfolders or files under the destination shared folder.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Quota reached on the system volume of the backup server.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>The system volume of the backup server is out of free space.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>The database of the backup destination is missing.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>The backup destination folder is missing.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>The backup destination folder {path} is missing.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>The version folder in the backup destination is missing.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>The backup destination is in a read-only file system.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>The backup destination is missing.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>A virtual disk error occurred.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>A virtual disk operation is being retried.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Failed to relink: the data are corrupted.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Failed to relink: there is not enough space.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Failed to relink: permission denied.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Failed to relink the backup destination {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>The backup destination {share_name} was relinked.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>The server {server} was removed.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Failed to remove the server {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Starting to remove the server {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Failed to remove the virtual machine {vm} from task {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>The virtual machine {vm} was removed from task {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Starting to remove the virtual machine {vm} from task {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>The restore task {task} was canceled.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>The restore task {task} conflicts with another task.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>The restore task {task} failed.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>The restore task {task} was completed.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>The restore task {task} was partially completed.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>The restore task {task} has started.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>The restore task {task} was not found.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>The version of restore task {task} was not found.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>The restore task {task} was completed with warnings.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Failed to delete the version: it is being deleted.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Failed to delete the version: it is being restored.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Failed to delete the version: the operation is not allowed.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Failed to delete the version because of an unknown error.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>The shared folder {share_name} was deleted.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>The path of shared folder {share_name} was changed.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>The shared folder {share_name} was renamed to {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>The data are corrupted.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>The storage is busy.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>The storage {share_name} was created.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>The storage {share_name} was removed.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Another backup of task {task} is running.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>The backup task {task} conflicts with another task.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>The backup task {task} was canceled.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>The upload of cached data for task {task} was canceled.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>The backup task {task} was canceled because the device is offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>The backup task {task} was created.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Deduplication for task {task} was canceled.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Deduplication for task {task} failed.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Deduplication for task {task} was completed.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Deduplication for task {task} was partially completed.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Deduplication for task {task} has started.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>The task {task} is being deleted.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Failed to delete the backup data of task {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>The backup task {task} failed.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Failed to export the settings of task {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>The backup task {task} was completed.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>The task {task} is not allowed to run.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>The task {task} is not allowed to run while it is being copied.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>The backup task {task} was partially completed.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>The backup task {task} was paused.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>The backup task {task} was paused by the backup window.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>The backup task {task} was removed.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>The backup task {task} was resumed.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>The backup task {task} has started.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>The backup task {task} was started by an event.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Failed to delete the backup destination of task {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>The backup destination of task {task} was deleted.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Starting to delete the backup destination of task {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>A verification of task {task} is running.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Failed to delete a version of task {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>A version of task {task} was deleted.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Starting to delete a version of task {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Task {task} was rolled back to an earlier version.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Old versions of task {task} were rotated.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>The backup task {task} was completed with warnings.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>The template {template} was created.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>The template {template} was changed.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>The template {template} was renamed to {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>The template {template} was removed.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>An unknown internal error occurred.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>The virtual disk library does not support compression.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>The virtual disk library does not support encryption.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Failed to activate the video codec for task {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>The backup verification for task {task} was canceled.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Failed to take screenshots for device {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Failed to take live video for task {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Backup verification is not supported for task {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Backup verification for the task {task} failed.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Failed to test the availability of backup files for device {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Backup verification for the task {task} was partially completed.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>The screenshot for device {device_name} is complete.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Backup verification for the task {task} has started.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Backup verification for the task {task} was completed.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>No cluster exists in Pemberlin. Please create a cluster first and try again.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin has no volume with the same name for task {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin is not installed.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin needs to be upgraded.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Authentication to {server} failed.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>The backup of virtual machine {vm} was canceled.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>The datastore of virtual machine {vm} is out of free space.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Backing up disk {disk} of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>The backup of virtual machine {vm} failed.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>The backup of virtual machine {vm} was completed.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Backing up the settings of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>The backup of virtual machine {vm} has started.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>The verification of virtual machine {vm} was canceled.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>The verification of virtual machine {vm} failed.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>The verification of virtual machine {vm} was completed.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>The verification of virtual machine {vm} has started.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Changed block tracking was enabled for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Failed to enable changed block tracking for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Failed to connect to {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>A full backup of virtual machine {vm} will be taken.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>The virtual machine {vm} was not found.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Running the post-snapshot script on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>The post-snapshot script failed on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Running the pre-snapshot script on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>The pre-snapshot script failed on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>A script failed on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>A script on virtual machine {vm} returned no result.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Scripts cannot run on virtual machine {vm} without the guest tools.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Scripts are not allowed on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>The script path was not found on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Failed to upload the script to virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>The certificate thumbprint of {server} does not match.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>The migration task {task} was canceled.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>The migration task {task} failed.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>The migration task {task} was completed.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>The migration task {task} was partially completed.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>The migration task {task} has started.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>The migration task {task} has started for several virtual machines.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>The migration of virtual machine {vm} was canceled.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>The migration of virtual machine {vm} failed.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>The migration of virtual machine {vm} was completed.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>The migration of virtual machine {vm} has started.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>The migration task {task} was completed with warnings.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>The vSphere host {server} was removed.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>The restore of virtual machine {vm} was canceled.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Creating a disk for virtual machine {vm} timed out.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Creating the shared folder for restoring virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Restoring disk {disk} of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>The restore of virtual machine {vm} failed.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Transferring files of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>The restore of virtual machine {vm} was completed.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>The guest of virtual machine {vm} is out of free space.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Loading the records of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Failed to mount the shared folder for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>The file sharing service failed for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>The operating system of virtual machine {vm} is not supported.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Restoring the settings of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>The restore of virtual machine {vm} has started.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>The restore of virtual machine {vm} is waiting for a migration to stop.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Creating the datastore for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Creating the folder for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Powering on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registering virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Removing the conflicting virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Failed to send the request to {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Unsupported disks of virtual machine {vm} were skipped.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Unsupported disks of virtual machine {vm} will be skipped.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>The unsupported disk {disk} of virtual machine {vm} was skipped.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>The unsupported disk {disk} of virtual machine {vm} will be skipped.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>The snapshot of virtual machine {vm} was removed.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Failed to remove the snapshot of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>A snapshot of virtual machine {vm} was taken.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Failed to take a snapshot of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Transfer speed of virtual machine {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Failed to connect to {server} over SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>The task {task} for virtual machines was created.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>The task {task} for virtual machines was partially completed.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>The task {task} for virtual machines was removed.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>The transfer of virtual machine {vm} was completed.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>The transfer mode {mode} was chosen for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Failed to choose a transfer mode for virtual machine {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>The transfer of virtual machine {vm} has started.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Failed to start the transfer of virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin returned an error.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Failed to power off the virtual machine on Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Failed to power on virtual machine on Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Failed to power on the virtual machine on the selected Pemberlin host.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>The guest tools are not installed on virtual machine {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Enable backup retention</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Keep the latest version of the day for</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Keep versions by day, week, month and year</translation>
    </message>
    <message>
        <source>months</source>
        <translation>months</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Keep the latest version of the month for</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Versions that fall under more than one rule are kept once.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Keep the latest version of the week for</translation>
    </message>
    <message>
        <source>years</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Keep the latest version of the year for</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Keep all the versions for</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Keep versions by the rules below</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Apply a retention policy</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Keep all versions</translation>
    </message>
</context>
</TS>
