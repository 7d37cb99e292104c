<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Reintentar la conexión</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Editar conexión</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Ver estado de la copia de seguridad</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Otro usuario ya ha abierto esta aplicación.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Portal de restauración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Cambiar el tipo de copia de seguridad</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>El agente Harbrix realiza copias de seguridad de este dispositivo en el servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Dirección del servidor:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Tipo de origen de la copia de seguridad</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Copia de seguridad bare metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Volumen personalizado %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Copia de los volúmenes del sistema</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Volúmenes del sistema</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Tipo de copia de seguridad</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Servidor físico</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Al cerrar la sesión se cortará la conexión de este dispositivo. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Cerrar esta aplicación no detiene el servicio warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Introduzca el nombre de usuario y la contraseña del administrador para continuar.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Inicie sesión con su cuenta para continuar</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Última copia de seguridad:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Próxima copia de seguridad:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Sin programación de copias de seguridad</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Inicie sesión en Orla y configure primero la verificación en dos pasos.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Introduzca un código de verificación de 6 dígitos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupos con permiso para restaurar </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Usuarios con permiso para restaurar</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Actividades recientes</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Directiva de retención</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Realizando copia de seguridad...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Completada parcialmente</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Restaurando... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Creando instantánea...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>No se pudo actualizar warden. Póngase en contacto con el soporte técnico de Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Actualizando la base de datos de warden. Mantenga esta ventana abierta si desea que el agente se inicie automáticamente tras la actualización.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Conectando con el servidor... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Conéctese aquí a un servidor de copias de seguridad</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Bienvenido al asistente del agente Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>La tarea de copia de seguridad se creará tras la confirmación</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Editar tipo de copia de seguridad</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>No se puede obtener la información del servidor. Póngase en contacto con el soporte técnico de Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>No se permite conectarse a otro servidor. Para cambiar de servidor, cierre primero la sesión.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Error de Internet. Compruebe su conexión a Internet. Si el problema continúa, pida al administrador que compruebe la conexión a Internet del servidor.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>No se pudo crear la tarea. Es posible que el destino esté cifrado o no esté en un volumen Btrfs. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>No se puede crear la tarea debido a un error inesperado. Póngase en contacto con el soporte técnico de Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>No se pudo crear la tarea. El destino no existe. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>El dispositivo actual se ha eliminado del servidor. Póngase en contacto con su administrador para obtener ayuda.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>No se permite cambiar de servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>El disco del servidor está lleno. Póngase en contacto con el administrador para resolver el problema.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>No se pudo editar la conexión.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>No tiene autorización para usar este servicio. (Motivo:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>El código de verificación introducido es incorrecto. Compruebe los datos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Dirección IP no autorizada.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Esta dirección IP no está autorizada para conectarse. Introduzca una dirección IP válida.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Esta dirección IP se ha bloqueado porque ha alcanzado el número máximo de intentos de inicio de sesión fallidos permitidos en un período determinado. Póngase en contacto con el administrador del sistema.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Se ha alcanzado la cuota en el destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>El destino de la copia de seguridad no tiene espacio libre.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>El servicio no se puede activar con normalidad. Reinicie el dispositivo e inténtelo de nuevo. Si el problema continúa, póngase en contacto con el soporte técnico de Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Ha agotado su cuota de capacidad. Póngase en contacto con el administrador para obtener más espacio.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>No se puede conectar con el servidor de dominio o LDAP. Asegúrese de que el servidor de dominio o LDAP esté encendido.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>El servidor de dominio o LDAP está apagado.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>No se puede crear la tarea porque la carpeta ya contiene datos de copia de seguridad. Vuelva a vincular primero la carpeta.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Error desconocido. Póngase en contacto con el soporte técnico de Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Su cuenta se ha desactivado.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Su cuenta se ha desactivado. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Se requiere el privilegio de inicio de sesión. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Usuario no encontrado.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>El nombre de usuario introducido ha cambiado. Pida al administrador el nombre de usuario actual.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>El nombre de usuario o la contraseña introducidos son incorrectos. Compruebe los datos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>La versión del paquete en el servidor es anterior. Actualice el paquete en el servidor o póngase en contacto con el soporte técnico de Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>La versión del agente es anterior. Actualice el agente.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Conectado al servidor %1 con la cuenta %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>No se pudo actualizar el agente.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 se está ejecutando.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Activar la autenticación del proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configuración manual</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Editar conexión</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Se ha agregado el servidor {server}.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>Se ha agregado el host de vSphere {server}.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Velocidad de transferencia del dispositivo {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Velocidad de desduplicación de la tarea {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>La plantilla {template} se ha aplicado al dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>El dispositivo {device_name} se ha conectado.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>La desduplicación del dispositivo {device_name} se ha cancelado.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>La desduplicación del dispositivo {device_name} ha fallado.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>La desduplicación del dispositivo {device_name} se ha iniciado.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>La desduplicación del dispositivo {device_name} se ha completado.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>La máquina virtual del dispositivo {device_name} se ha exportado.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>El dispositivo {device_name} ha cerrado la sesión.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>No se ha encontrado el dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>El dispositivo {device_name} está sin conexión.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>El dispositivo {device_name} se ha abierto en Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>El PC {device_name} está sin conexión.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>El dispositivo {device_name} se ha eliminado.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Se está ejecutando otra tarea de copia de seguridad.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Se está ejecutando otra tarea de restauración.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Error de autenticación con la clave SSH.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>La conexión se ha interrumpido.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>La conexión se ha rechazado.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>No se pudo resolver el nombre de host.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Se ha producido un error de base de datos.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Falta el repositorio de copias de seguridad.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>La actualización ha fallado.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>La cuota no es suficiente.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>No se pudo establecer la lista de control de acceso.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>No se pudieron establecer los atributos del archivo.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>No se pudo mostrar el contenido de la carpeta.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>El nombre de archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>El tipo de archivo no es compatible.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>La carpeta no es válida.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>No tiene permiso para acceder a la carpeta.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Los permisos de la carpeta son insuficientes.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>El tipo de carpeta no es compatible.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>La carpeta está en uso.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>La clave SSH no es válida.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>La clave SSH no es válida o falta su frase de contraseña.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Se ha producido un error de entrada o salida.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Se ha producido un error de Internet.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>La operación se ha interrumpido.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>El valor no es válido.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>La cuenta no es válida.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>El volumen no es válido.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>No se pudieron mostrar los módulos.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>No se ha encontrado la carpeta local de copias de seguridad.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>La ruta local ya existe.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>La ruta local es una carpeta.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>No tiene permiso para acceder a la ruta local.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>No hay suficiente espacio local.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>La ruta local no es una carpeta.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>No se ha encontrado la ruta local.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>No hay ruta al host.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>No hay ninguna versión disponible.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>No se ha seleccionado ninguna clave SSH.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>No se admiten listas de control de acceso.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>No se admiten atributos extendidos.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Se ha creado la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Se ha cambiado la carpeta de copia de seguridad de la tarea {task}.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Se ha cambiado la configuración de ancho de banda de la tarea {task}.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>La tarea {task} se ha renombrado como {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Se ha desactivado la programación de la tarea {task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Se ha activado la programación de la tarea {task}.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Se ha eliminado la tarea {task}.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Solo se ha transferido una parte de los archivos.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>La operación no es compatible.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La contraseña es incorrecta.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>No se pudo establecer la lista de control de acceso de {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>No se pudieron establecer los atributos de {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Los permisos de la carpeta remota son insuficientes.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>El repositorio de copias de seguridad se ha movido.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>No se ha encontrado el comando rsync.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Ya se está ejecutando una tarea de copia de seguridad.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Ya se está ejecutando una tarea de restauración.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Se ha producido un error del servidor.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>No se ha encontrado la carpeta de copias de seguridad en el servidor.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>El servidor ha denegado esta dirección IP.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>El dispositivo o recurso del servidor está ocupado.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>El servidor está desactivado.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>La ruta ya existe en el servidor.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>El servidor ha recibido una opción no válida.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>La ruta del servidor es una carpeta.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>No tiene permiso en el servidor.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>No hay suficiente espacio en el servidor.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>La ruta del servidor no es una carpeta.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>No se ha encontrado la ruta del servidor.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>El servidor está sin conexión.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>El servidor está en uso.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>No se pudieron establecer los atributos.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>El tipo de carpeta compartida no es compatible.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>La carpeta compartida no está montada.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>No hay suficiente espacio.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>No se pudo cargar la clave SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>Se ha rechazado la conexión segura.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>No se pudo verificar el certificado.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Se ha producido un error del sistema.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>No se pudo ejecutar la tarea.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>El nombre de la tarea ya está en uso.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>La prueba de conexión ha fallado.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Se ha agotado el tiempo de espera de la operación.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Se han producido demasiados errores.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>No se puede conectar con el servicio.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Módulo desconocido.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>El servicio de instantáneas de volumen está en un estado incorrecto.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>El almacenamiento de instantáneas está lleno.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>No se ha encontrado la instantánea de volumen.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>El servicio de instantáneas de volumen no admite esta operación.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>La versión de la máquina virtual no es compatible.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Se ha producido un error interno desconocido. Póngase en contacto con el soporte técnico de Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>La cola de trabajos no se está ejecutando.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>La carpeta de montaje {path} ya existe.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Se ha realizado la copia de seguridad de la ruta {path}.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>No se pudo realizar la copia de seguridad de los atributos de {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>No se pudo realizar la copia de seguridad de {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Se ha descargado la ruta {path}.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Ruta de restauración {path} restaurada.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>No se pudieron restaurar los atributos de {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Se ha cancelado la restauración de {path}.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>No se pudo crear la ruta de restauración {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>La ruta {path} se ha sobrescrito (la ruta ya existe).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>La ruta {path} se ha omitido (la ruta ya existe).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Obteniendo la información del dispositivo.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>No se pudo crear la tarea debido a un error interno.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>No se pudo crear la tarea: se ha alcanzado la cuota en el destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>No se pudo crear la tarea: el destino de la copia de seguridad no tiene espacio libre.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>No se pudo crear la tarea: la carpeta compartida {share_name} no existe.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>No se pudo crear la tarea: la carpeta ya contiene datos de copia de seguridad.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Se ha producido un error de base de datos en el dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Se está actualizando el dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>No se pudo leer la instantánea. Compruebe los discos del dispositivo para descartar errores de pista. (Código de error: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>No se pudo crear el archivo {path}. (Código de error: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Faltan datos de {path} en el desplazamiento {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Reintentando la restauración de {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>No se pudo escribir el archivo {path}. (Código de error: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>No se encontró la instantánea de {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Instantánea de {volume_name} creada correctamente.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>No se pudo crear una instantánea de {volume_name}. (Código de error: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Conjunto de instantáneas de {volume_name} creado correctamente.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>No se pudo crear el conjunto de instantáneas de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Iniciando la creación de un conjunto de instantáneas de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Iniciando la creación de una instantánea de {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Un evento ha desencadenado la tarea de copia de seguridad {task}.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Información del dispositivo cargada correctamente.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>No se pudo cargar la información del dispositivo.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Iniciando la carga de la información del dispositivo.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Contenido del volumen {volume_name} leído y cargado correctamente.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>No se pudo leer y cargar el contenido del volumen {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Iniciando la lectura y carga del contenido del volumen {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>No se pudo abrir la imagen de copia de seguridad.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Los datos del destino de la copia de seguridad están dañados; elimine manualmente las tareas del destino.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Los datos de {path} en el destino de la copia de seguridad están dañados.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Se produjo un error inesperado al acceder a los archivos del destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Permisos insuficientes para acceder a algunas subcarpetas o archivos de la carpeta compartida de destino.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Se ha alcanzado la cuota en el volumen del sistema del servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>El volumen del sistema del servidor de copias de seguridad no tiene espacio libre.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>Falta la base de datos del destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Falta la carpeta de destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Falta la carpeta de destino de la copia de seguridad {path}.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Falta la carpeta de versiones en el destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>El destino de la copia de seguridad está en un sistema de archivos de solo lectura.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Falta el destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Se ha producido un error de disco virtual.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Se está reintentando una operación de disco virtual.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>No se pudo volver a vincular: los datos están dañados.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>No se pudo volver a vincular: no hay suficiente espacio.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>No se pudo volver a vincular: permiso denegado.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>No se pudo volver a vincular el destino de la copia de seguridad {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Se ha vuelto a vincular el destino de la copia de seguridad {share_name}.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Se ha eliminado el servidor {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>No se pudo eliminar el servidor {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Iniciando la eliminación del servidor {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>No se pudo quitar la máquina virtual {vm} de la tarea {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Se ha quitado la máquina virtual {vm} de la tarea {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Iniciando la eliminación de la máquina virtual {vm} de la tarea {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>La tarea de restauración {task} se ha cancelado.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>La tarea de restauración {task} entra en conflicto con otra tarea.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>La tarea de restauración {task} ha fallado.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>La tarea de restauración {task} se ha completado.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>La tarea de restauración {task} se ha completado parcialmente.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>La tarea de restauración {task} se ha iniciado.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>No se ha encontrado la tarea de restauración {task}.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>No se ha encontrado la versión de la tarea de restauración {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>La tarea de restauración {task} se ha completado con advertencias.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>No se pudo eliminar la versión: se está eliminando.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>No se pudo eliminar la versión: se está restaurando.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>No se pudo eliminar la versión: la operación no está permitida.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>No se pudo eliminar la versión debido a un error desconocido.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Se ha eliminado la carpeta compartida {share_name}.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Se ha cambiado la ruta de la carpeta compartida {share_name}.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>La carpeta compartida {share_name} se ha renombrado como {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Los datos están dañados.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>El almacenamiento está ocupado.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Se ha creado el almacenamiento {share_name}.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Se ha eliminado el almacenamiento {share_name}.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Se está ejecutando otra copia de seguridad de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>La tarea de copia de seguridad {task} entra en conflicto con otra tarea.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>La tarea de copia de seguridad {task} se ha cancelado.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Se ha cancelado la carga de los datos en caché de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>La tarea de copia de seguridad {task} se ha cancelado porque el dispositivo está sin conexión.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Se ha creado la tarea de copia de seguridad {task}.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>La desduplicación de la tarea {task} se ha cancelado.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>La desduplicación de la tarea {task} ha fallado.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>La desduplicación de la tarea {task} se ha completado.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>La desduplicación de la tarea {task} se ha completado parcialmente.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>La desduplicación de la tarea {task} se ha iniciado.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Se está eliminando la tarea {task}.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>No se pudieron eliminar los datos de copia de seguridad de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>La tarea de copia de seguridad {task} ha fallado.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>No se pudo exportar la configuración de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>La tarea de copia de seguridad {task} se ha completado.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>No se permite ejecutar la tarea {task}.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>No se permite ejecutar la tarea {task} mientras se está copiando.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>La tarea de copia de seguridad {task} se ha completado parcialmente.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>La tarea de copia de seguridad {task} se ha pausado.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>La ventana de copia de seguridad ha pausado la tarea de copia de seguridad {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Se ha eliminado la tarea de copia de seguridad {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>La tarea de copia de seguridad {task} se ha reanudado.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>La tarea de copia de seguridad {task} se ha iniciado.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Un evento ha iniciado la tarea de copia de seguridad {task}.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>No se pudo eliminar el destino de la copia de seguridad de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Se ha eliminado el destino de la copia de seguridad de la tarea {task}.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Iniciando la eliminación del destino de la copia de seguridad de la tarea {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Se está ejecutando una verificación de la tarea {task}.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>No se pudo eliminar una versión de la tarea {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Se ha eliminado una versión de la tarea {task}.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Iniciando la eliminación de una versión de la tarea {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>La tarea {task} se ha revertido a una versión anterior.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Se han rotado las versiones antiguas de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>La tarea de copia de seguridad {task} se ha completado con advertencias.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Se ha creado la plantilla {template}.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Se ha cambiado la plantilla {template}.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>La plantilla {template} se ha renombrado como {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Se ha eliminado la plantilla {template}.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Se ha producido un error interno desconocido.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>La biblioteca de discos virtuales no admite la compresión.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>La biblioteca de discos virtuales no admite el cifrado.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>No se pudo activar el códec de vídeo de la tarea {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>La verificación de la copia de seguridad de la tarea {task} se ha cancelado.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>No se pudieron tomar capturas de pantalla del dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>No se pudo grabar el vídeo en directo de la tarea {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>La verificación de la copia de seguridad no es compatible con la tarea {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>La verificación de la copia de seguridad de la tarea {task} ha fallado.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>No se pudo comprobar la disponibilidad de los archivos de copia de seguridad del dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>La verificación de la copia de seguridad de la tarea {task} se ha completado parcialmente.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>La captura de pantalla del dispositivo {device_name} se ha completado.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>La verificación de la copia de seguridad de la tarea {task} se ha iniciado.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>La verificación de la copia de seguridad de la tarea {task} se ha completado.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>No existe ningún clúster en Pemberlin. Cree primero un clúster e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin no tiene ningún volumen con el mismo nombre para la tarea {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin no está instalado.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Es necesario actualizar Pemberlin.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Error de autenticación en {server}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Se ha cancelado la copia de seguridad de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>El almacén de datos de la máquina virtual {vm} no tiene espacio libre.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Realizando la copia de seguridad del disco {disk} de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>La copia de seguridad de la máquina virtual {vm} ha fallado.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Se ha completado la copia de seguridad de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Realizando la copia de seguridad de la configuración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Se ha iniciado la copia de seguridad de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Se ha cancelado la verificación de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>La verificación de la máquina virtual {vm} ha fallado.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Se ha completado la verificación de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Se ha iniciado la verificación de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Se ha activado el seguimiento de bloques modificados para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>No se pudo activar el seguimiento de bloques modificados para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>No se pudo conectar con {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Se realizará una copia de seguridad completa de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>No se ha encontrado la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Ejecutando el script posterior a la instantánea en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>El script posterior a la instantánea ha fallado en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>El script posterior a la instantánea ha fallado en la máquina virtual {vm}; se omite el error.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Ejecutando el script previo a la instantánea en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>El script previo a la instantánea ha fallado en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>El script previo a la instantánea ha fallado en la máquina virtual {vm}; se omite el error.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Un script ha fallado en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Un script de la máquina virtual {vm} no ha devuelto ningún resultado.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>No se pueden ejecutar scripts en la máquina virtual {vm} sin las herramientas de invitado.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>No se permiten scripts en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>No se ha encontrado la ruta del script en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>No se pudo cargar el script en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>La huella digital del certificado de {server} no coincide.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>La tarea de migración {task} se ha cancelado.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>La tarea de migración {task} ha fallado.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>La tarea de migración {task} se ha completado.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>La tarea de migración {task} se ha completado parcialmente.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>La tarea de migración {task} se ha iniciado.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>La tarea de migración {task} se ha iniciado para varias máquinas virtuales.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Se ha cancelado la migración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>La migración de la máquina virtual {vm} ha fallado.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Se ha completado la migración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Se ha iniciado la migración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>La tarea de migración {task} se ha completado con advertencias.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>Se ha eliminado el host de vSphere {server}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Se ha cancelado la restauración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Se agotó el tiempo de espera al crear un disco para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Creando la carpeta compartida para restaurar la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Restaurando el disco {disk} de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>La restauración de la máquina virtual {vm} ha fallado.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Transfiriendo archivos de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Se ha completado la restauración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>El sistema invitado de la máquina virtual {vm} no tiene espacio libre.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Cargando los registros de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>No se pudo montar la carpeta compartida para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>El servicio de uso compartido de archivos ha fallado para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>El sistema operativo de la máquina virtual {vm} no es compatible.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Restaurando la configuración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Se ha iniciado la restauración de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>La restauración de la máquina virtual {vm} está esperando a que se detenga una migración.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Creando el almacén de datos para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Creando la carpeta para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Encendiendo la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrando la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Eliminando la máquina virtual en conflicto {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>No se pudo enviar la solicitud a {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Se han omitido los discos no compatibles de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Se omitirán los discos no compatibles de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Se ha omitido el disco no compatible {disk} de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Se omitirá el disco no compatible {disk} de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Se ha eliminado la instantánea de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>No se pudo eliminar la instantánea de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Se ha creado una instantánea de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>No se pudo crear una instantánea de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Velocidad de transferencia de la máquina virtual {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>No se pudo conectar con {server} mediante SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Se ha creado la tarea {task} para máquinas virtuales.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>La tarea {task} para máquinas virtuales se ha completado parcialmente.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Se ha eliminado la tarea {task} para máquinas virtuales.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Se ha completado la transferencia de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Se ha elegido el modo de transferencia {mode} para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>No se pudo elegir un modo de transferencia para la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Se ha iniciado la transferencia de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>No se pudo iniciar la transferencia de la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin ha devuelto un error.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>No se pudo apagar la máquina virtual en Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>No se pudo encender la máquina virtual en Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>No se pudo encender la máquina virtual en el host de Pemberlin seleccionado.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Las herramientas de invitado no están instaladas en la máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Activar la retención de copias de seguridad</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Conservar la última versión del día durante</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Conservar versiones por día, semana, mes y año</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Conservar la última versión del mes durante</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Las versiones que cumplen más de una regla se conservan una sola vez.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Conservar la última versión de la semana durante</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Conservar la última versión del año durante</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Conservar todas las versiones durante</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Conservar versiones según las reglas siguientes</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Aplicar una directiva de retención</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Conservar todas las versiones</translation>
    </message>
</context>
</TS>
