<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Повторить подключение</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Изменить подключение</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти из системы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Состояние резервного копирования</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Это приложение уже открыто другим пользователем.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Портал восстановления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Изменить тип резервного копирования</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Агент Harbrix выполняет резервное копирование этого устройства на сервер резервного копирования.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Место назначения резервных копий</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Тип источника резервного копирования</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Резервное копирование bare-metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Пользовательский том %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Резервное копирование системных томов</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Системные тома</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>ПК</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Физический сервер</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>После выхода из системы подключение с этого устройства будет разорвано. Продолжить?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Закрытие этого приложения не остановит службу warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Чтобы продолжить, введите имя пользователя и пароль администратора.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Чтобы продолжить, войдите со своей учетной записью</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Последнее копирование:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Следующее копирование:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Нет расписания резервного копирования</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Сначала войдите в Orla и настройте двухэтапную проверку.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Введите 6-значный код подтверждения</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Группы с правом восстановления </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Пользователи с правом восстановления</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Последние действия</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Политика хранения</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Сведения о сервере</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Резервное копирование...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Ошибка </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Бездействует</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Завершено частично</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Восстановление... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Создание снимка...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Не удалось обновить службу warden. Обратитесь за помощью в службу технической поддержки Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Обновление базы данных службы warden. Не закрывайте это окно, если хотите, чтобы агент запустился автоматически после обновления.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Подключение к серверу... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Подключитесь к серверу резервного копирования</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Вас приветствует мастер агента Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Задача резервного копирования будет создана после подтверждения</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Изменить тип резервного копирования</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ошибка проверки подлинности.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Не удалось получить сведения о сервере. Обратитесь в службу технической поддержки Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Подключение к другому серверу не разрешено. Чтобы перейти на другой сервер, сначала выйдите из системы.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Ошибка подключения к Интернету. Проверьте подключение к Интернету. Если проблема не устранена, попросите администратора проверить подключение сервера к Интернету.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Не удалось создать задачу. Возможно, место назначения зашифровано или находится не на томе Btrfs. Обратитесь за помощью к администратору.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Не удалось создать задачу из-за непредвиденной ошибки. Обратитесь в службу технической поддержки Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Не удалось создать задачу. Место назначения не существует. Обратитесь за помощью к администратору.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>Это устройство удалено с сервера. Для получения дальнейшей помощи обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Смена сервера резервного копирования не разрешена.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Диск на сервере заполнен. Обратитесь к администратору для устранения этой проблемы.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Не удалось изменить подключение.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>У вас нет прав на использование этой службы. (Причина: %1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Введен неверный код подтверждения. Проверьте введенные данные и повторите попытку.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Неразрешенный IP-адрес.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Подключение с этого IP-адреса не разрешено. Введите допустимый IP-адрес.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Этот IP-адрес заблокирован, так как достигнуто максимальное число неудачных попыток входа за определенный период времени. Обратитесь к системному администратору.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Достигнута квота в месте назначения резервных копий.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>В месте назначения резервных копий закончилось свободное место.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Не удается нормально запустить службу. Перезагрузите устройство и повторите попытку. Если проблема не устранена, обратитесь в службу технической поддержки Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Ваша квота дискового пространства исчерпана. Обратитесь к администратору за дополнительным местом.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Не удается подключиться к домену или серверу LDAP. Убедитесь, что домен или сервер LDAP включен.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Домен или сервер LDAP выключен.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Не удалось создать задачу, так как папка уже содержит данные резервных копий. Сначала выполните повторную привязку папки.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Неизвестная ошибка. Обратитесь в службу технической поддержки Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Ваша учетная запись отключена.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Ваша учетная запись отключена. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Требуется право на вход. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Пользователь не найден.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Введенное имя пользователя было изменено. Обратитесь к администратору, чтобы узнать актуальное имя пользователя.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Введено неверное имя пользователя или пароль. Проверьте введенные данные и повторите попытку.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>Версия пакета на сервере устарела. Обновите пакет на сервере или обратитесь за помощью в службу технической поддержки Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>Текущая версия агента устарела. Обновите агент.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Выполнено подключение к серверу %1 с учетной записью %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Не удалось обновить агент.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 выполняется.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Включить проверку подлинности на прокси-сервере</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP-адрес сервера</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Настройка вручную</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси-сервера</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Параметры прокси-сервера</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Изменение подключения</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Сервер {server} добавлен.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>Узел vSphere {server} добавлен.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Скорость передачи устройства {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Скорость дедупликации задачи {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Шаблон {template} применен к устройству {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>Устройство {device_name} подключено.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>Дедупликация для устройства {device_name} отменена.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Сбой дедупликации для устройства {device_name}.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>Дедупликация для устройства {device_name} начата.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>Дедупликация для устройства {device_name} завершена.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>Виртуальная машина устройства {device_name} экспортирована.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>Устройство {device_name} вышло из системы.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>Устройство {device_name} не найдено.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>Устройство {device_name} не в сети.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>Устройство {device_name} открыто в Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>ПК {device_name} не в сети.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>Устройство {device_name} удалено.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Выполняется другая задача резервного копирования.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Выполняется другая задача восстановления.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Ошибка проверки подлинности с ключом SSH.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>Подключение прервано.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>В подключении отказано.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Не удалось разрешить имя узла.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Произошла ошибка базы данных.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Репозиторий резервных копий отсутствует.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Сбой обновления.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Недостаточно квоты.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Не удалось задать список управления доступом.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Не удалось задать атрибуты файла.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Не удалось получить содержимое папки.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Слишком длинное имя файла.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Тип файла не поддерживается.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Недопустимая папка.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Нет разрешения на доступ к папке.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Недостаточно разрешений для папки.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Тип папки не поддерживается.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Папка используется.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>Недопустимый ключ SSH.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>Ключ SSH недопустим или отсутствует его парольная фраза.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Произошла ошибка ввода-вывода.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Произошла ошибка подключения к Интернету.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>Операция прервана.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>Недопустимое значение.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Недопустимая учетная запись.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Недопустимый том.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Не удалось получить список модулей.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Локальная папка резервных копий не найдена.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Локальный путь уже существует.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Локальный путь является папкой.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Нет разрешения на доступ к локальному пути.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Недостаточно места на локальном диске.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Локальный путь не является папкой.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Локальный путь не найден.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Нет маршрута к узлу.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Нет доступных версий.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Ключ SSH не выбран.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Списки управления доступом не поддерживаются.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Расширенные атрибуты не поддерживаются.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>Задача {task} создана.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Папка резервных копий задачи {task} изменена.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Параметр пропускной способности задачи {task} изменен.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>Задача {task} переименована в {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>Расписание задачи {task} выключено.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>Расписание задачи {task} включено.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>Задача {task} удалена.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Передана только часть файлов.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Операция не поддерживается.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Не удалось задать список управления доступом для {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Не удалось задать атрибуты для {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Отказано в доступе.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Недостаточно разрешений для удаленной папки.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Репозиторий резервных копий перемещен.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>Команда rsync не найдена.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Задача резервного копирования уже выполняется.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Задача восстановления уже выполняется.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Произошла ошибка сервера.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Папка резервных копий на сервере не найдена.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Сервер отклонил этот IP-адрес.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Устройство или ресурс сервера занят.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Сервер отключен.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Путь уже существует на сервере.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Сервер получил недопустимый параметр.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Путь на сервере является папкой.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Нет разрешения на сервере.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Недостаточно места на сервере.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Путь на сервере не является папкой.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Путь на сервере не найден.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Сервер не в сети.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Сервер используется.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Не удалось задать атрибуты.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Тип общей папки не поддерживается.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Общая папка не подключена.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Недостаточно места.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Не удалось отправить ключ SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>В защищенном подключении отказано.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Не удалось проверить сертификат.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Произошла системная ошибка.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Не удалось выполнить задачу.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Имя задачи уже используется.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Проверка подключения не пройдена.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Время ожидания операции истекло.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Произошло слишком много ошибок.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Не удается подключиться к службе.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Неизвестный модуль.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Служба теневого копирования находится в недопустимом состоянии.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>Хранилище теневых копий заполнено.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Теневая копия не найдена.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Служба теневого копирования не поддерживает эту операцию.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>Версия виртуальной машины несовместима.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Произошла неизвестная внутренняя ошибка. Обратитесь в службу технической поддержки Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>Очередь заданий не работает.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Папка подключения {path} уже существует.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Резервная копия пути {path} создана.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Не удалось создать резервную копию атрибутов {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Не удалось создать резервную копию {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Путь {path} скачан.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Путь {path} восстановлен.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Не удалось восстановить атрибуты {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>Восстановление {path} отменено.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Не удалось создать путь восстановления {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Путь {path} перезаписан (путь уже существует).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Путь {path} пропущен (путь уже существует).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Получение сведений об устройстве.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Не удалось создать задачу из-за внутренней ошибки.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Не удалось создать задачу: достигнута квота в месте назначения резервных копий.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Не удалось создать задачу: в месте назначения резервных копий закончилось свободное место.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Не удалось создать задачу: общая папка {share_name} не существует.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Не удалось создать задачу: папка уже содержит данные резервных копий.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>На устройстве {device_name} произошла ошибка базы данных.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>Устройство {device_name} обновляется.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Не удалось прочитать снимок. Проверьте диски устройства на наличие ошибок дорожек. (Код ошибки: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Не удалось создать файл {path}. (Код ошибки: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Данные {path} отсутствуют по смещению {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Повторная попытка восстановления {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Не удалось записать файл {path}. (Код ошибки: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Не удалось найти снимок {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Снимок {volume_name} успешно создан.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Не удалось создать снимок {volume_name}. (Код ошибки: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Набор снимков для {volume_name} успешно создан.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Не удалось создать набор снимков для {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Начато создание набора снимков для {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Начато создание снимка {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>Задача резервного копирования {task} запущена событием.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Сведения об устройстве успешно отправлены.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Не удалось отправить сведения об устройстве.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Начата отправка сведений об устройстве.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Содержимое тома {volume_name} успешно прочитано и отправлено.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Не удалось прочитать и отправить содержимое тома {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Начато чтение и отправка содержимого тома {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Не удалось открыть образ резервной копии.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Данные в месте назначения резервных копий повреждены. Удалите задачи из места назначения вручную.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Данные {path} в месте назначения резервных копий повреждены.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>При доступе к файлам в месте назначения резервных копий произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Недостаточно разрешений для доступа к некоторым вложенным папкам или файлам в общей папке назначения.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Достигнута квота на системном томе сервера резервного копирования.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>На системном томе сервера резервного копирования закончилось свободное место.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>База данных места назначения резервных копий отсутствует.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Папка назначения резервных копий отсутствует.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Папка назначения резервных копий {path} отсутствует.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Папка версий в месте назначения резервных копий отсутствует.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>Место назначения резервных копий находится в файловой системе, доступной только для чтения.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>Место назначения резервных копий отсутствует.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Произошла ошибка виртуального диска.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Повторная попытка операции с виртуальным диском.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Не удалось выполнить повторную привязку: данные повреждены.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Не удалось выполнить повторную привязку: недостаточно места.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Не удалось выполнить повторную привязку: отказано в доступе.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Не удалось повторно привязать место назначения резервных копий {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>Место назначения резервных копий {share_name} повторно привязано.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Сервер {server} удален.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Не удалось удалить сервер {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Начато удаление сервера {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Не удалось удалить виртуальную машину {vm} из задачи {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>Виртуальная машина {vm} удалена из задачи {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Начато удаление виртуальной машины {vm} из задачи {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>Задача восстановления {task} отменена.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>Задача восстановления {task} конфликтует с другой задачей.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Сбой задачи восстановления {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>Задача восстановления {task} завершена.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>Задача восстановления {task} завершена частично.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>Задача восстановления {task} начата.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>Задача восстановления {task} не найдена.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>Версия задачи восстановления {task} не найдена.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>Задача восстановления {task} завершена с предупреждениями.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Не удалось удалить версию: она уже удаляется.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Не удалось удалить версию: она восстанавливается.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Не удалось удалить версию: операция не разрешена.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Не удалось удалить версию из-за неизвестной ошибки.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Общая папка {share_name} удалена.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Путь общей папки {share_name} изменен.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Общая папка {share_name} переименована в {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Данные повреждены.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Хранилище занято.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Хранилище {share_name} создано.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Хранилище {share_name} удалено.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Выполняется другое резервное копирование задачи {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>Задача резервного копирования {task} конфликтует с другой задачей.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>Задача резервного копирования {task} отменена.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>Отправка кэшированных данных задачи {task} отменена.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>Задача резервного копирования {task} отменена, так как устройство не в сети.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>Задача резервного копирования {task} создана.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>Дедупликация для задачи {task} отменена.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Сбой дедупликации для задачи {task}.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>Дедупликация для задачи {task} завершена.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>Дедупликация для задачи {task} завершена частично.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>Дедупликация для задачи {task} начата.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>Задача {task} удаляется.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Не удалось удалить данные резервных копий задачи {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Сбой задачи резервного копирования {task}.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Не удалось экспортировать параметры задачи {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>Задача резервного копирования {task} завершена.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Запуск задачи {task} не разрешен.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Запуск задачи {task} не разрешен, пока она копируется.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>Задача резервного копирования {task} завершена частично.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>Задача резервного копирования {task} приостановлена.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>Задача резервного копирования {task} приостановлена окном резервного копирования.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>Задача резервного копирования {task} удалена.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>Задача резервного копирования {task} возобновлена.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>Задача резервного копирования {task} начата.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>Задача резервного копирования {task} запущена событием.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Не удалось удалить место назначения резервных копий задачи {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>Место назначения резервных копий задачи {task} удалено.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Начато удаление места назначения резервных копий задачи {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Выполняется проверка задачи {task}.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Не удалось удалить версию задачи {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Версия задачи {task} удалена.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Начато удаление версии задачи {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>Задача {task} откачена к более ранней версии.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Выполнена ротация старых версий задачи {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>Задача резервного копирования {task} завершена с предупреждениями.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Шаблон {template} создан.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Шаблон {template} изменен.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Шаблон {template} переименован в {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Шаблон {template} удален.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Произошла неизвестная внутренняя ошибка.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>Библиотека виртуальных дисков не поддерживает сжатие.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>Библиотека виртуальных дисков не поддерживает шифрование.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Не удалось активировать видеокодек для задачи {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>Проверка резервной копии для задачи {task} отменена.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Не удалось сделать снимки экрана для устройства {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Не удалось записать видео в реальном времени для задачи {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>Проверка резервной копии не поддерживается для задачи {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Сбой проверки резервной копии для задачи {task}.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Не удалось проверить доступность файлов резервной копии для устройства {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>Проверка резервной копии для задачи {task} завершена частично.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>Снимок экрана для устройства {device_name} готов.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>Проверка резервной копии для задачи {task} начата.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>Проверка резервной копии для задачи {task} завершена.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>В Pemberlin нет кластера. Сначала создайте кластер и повторите попытку.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>В Pemberlin нет тома с таким же именем для задачи {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin не установлен.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Требуется обновить Pemberlin.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Ошибка проверки подлинности на {server}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>Резервное копирование виртуальной машины {vm} отменено.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>В хранилище данных виртуальной машины {vm} закончилось свободное место.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Резервное копирование диска {disk} виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Сбой резервного копирования виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>Резервное копирование виртуальной машины {vm} завершено.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Резервное копирование параметров виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>Резервное копирование виртуальной машины {vm} начато.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>Проверка виртуальной машины {vm} отменена.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Сбой проверки виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>Проверка виртуальной машины {vm} завершена.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>Проверка виртуальной машины {vm} начата.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Для виртуальной машины {vm} включено отслеживание измененных блоков.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Не удалось включить отслеживание измененных блоков для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Не удалось подключиться к {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Будет создана полная резервная копия виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>Виртуальная машина {vm} не найдена.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Выполнение сценария после создания снимка на виртуальной машине {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Сбой сценария после создания снимка на виртуальной машине {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Сбой сценария после создания снимка на виртуальной машине {vm}; сбой пропущен.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Выполнение сценария перед созданием снимка на виртуальной машине {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Сбой сценария перед созданием снимка на виртуальной машине {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Сбой сценария перед созданием снимка на виртуальной машине {vm}; сбой пропущен.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Сбой сценария на виртуальной машине {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Сценарий на виртуальной машине {vm} не вернул результат.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Сценарии не могут выполняться на виртуальной машине {vm} без гостевых инструментов.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Сценарии на виртуальной машине {vm} не разрешены.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Путь к сценарию на виртуальной машине {vm} не найден.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Не удалось отправить сценарий на виртуальную машину {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>Отпечаток сертификата {server} не совпадает.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>Задача миграции {task} отменена.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>Сбой задачи миграции {task}.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>Задача миграции {task} завершена.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>Задача миграции {task} завершена частично.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>Задача миграции {task} начата.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>Задача миграции {task} начата для нескольких виртуальных машин.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>Миграция виртуальной машины {vm} отменена.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>Сбой миграции виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>Миграция виртуальной машины {vm} завершена.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>Миграция виртуальной машины {vm} начата.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>Задача миграции {task} завершена с предупреждениями.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>Узел vSphere {server} удален.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>Восстановление виртуальной машины {vm} отменено.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Истекло время ожидания создания диска для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Создание общей папки для восстановления виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Восстановление диска {disk} виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Сбой восстановления виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Передача файлов виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>Восстановление виртуальной машины {vm} завершено.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>В гостевой системе виртуальной машины {vm} закончилось свободное место.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Загрузка записей виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Не удалось подключить общую папку для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Сбой службы общего доступа к файлам для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Операционная система виртуальной машины {vm} не поддерживается.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Восстановление параметров виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>Восстановление виртуальной машины {vm} начато.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>Восстановление виртуальной машины {vm} ожидает остановки миграции.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Создание хранилища данных для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Создание папки для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Включение виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Регистрация виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Удаление конфликтующей виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Не удалось отправить запрос на {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Неподдерживаемые диски виртуальной машины {vm} пропущены.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Неподдерживаемые диски виртуальной машины {vm} будут пропущены.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Неподдерживаемый диск {disk} виртуальной машины {vm} пропущен.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Неподдерживаемый диск {disk} виртуальной машины {vm} будет пропущен.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>Снимок виртуальной машины {vm} удален.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Не удалось удалить снимок виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Снимок виртуальной машины {vm} создан.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Не удалось создать снимок виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Скорость передачи виртуальной машины {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Не удалось подключиться к {server} по SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>Задача {task} для виртуальных машин создана.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>Задача {task} для виртуальных машин завершена частично.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>Задача {task} для виртуальных машин удалена.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Передача виртуальной машины {vm} завершена.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Для виртуальной машины {vm} выбран режим передачи {mode}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Не удалось выбрать режим передачи для виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Передача виртуальной машины {vm} начата.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Не удалось начать передачу виртуальной машины {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin вернул ошибку.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Не удалось выключить виртуальную машину в Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Не удалось включить виртуальную машину в Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Не удалось включить виртуальную машину на выбранном узле Pemberlin.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Гостевые инструменты не установлены на виртуальной машине {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Включить хранение резервных копий</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Хранить последнюю версию за день в течение</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Хранить версии по дням, неделям, месяцам и годам</translation>
    </message>
    <message>
        <source>months</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Хранить последнюю версию за месяц в течение</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Версии, подпадающие под несколько правил, хранятся в одном экземпляре.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Хранить последнюю версию за неделю в течение</translation>
    </message>
    <message>
        <source>years</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Хранить последнюю версию за год в течение</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Хранить все версии в течение</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Хранить версии по следующим правилам</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Применить политику хранения</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Хранить все версии</translation>
    </message>
</context>
</TS>
