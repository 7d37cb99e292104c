<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Repetir ligação</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Editar ligação</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Ver estado da cópia de segurança</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Esta aplicação já foi aberta por outro utilizador.</translation>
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
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Portal de restauro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Alterar o tipo de cópia de segurança</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>O agente Harbrix faz a cópia de segurança deste dispositivo para o servidor de cópias de segurança.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Endereço do servidor:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destino da cópia de segurança</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Tipo de origem da cópia de segurança</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Cópia de segurança bare-metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Volume personalizado %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Cópia de segurança dos volumes do sistema</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Volumes do sistema</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Tipo de cópia de segurança</translation>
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
        <translation>Ao terminar sessão, a ligação a partir deste dispositivo será interrompida. Tem a certeza de que pretende continuar?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Fechar esta aplicação não para o serviço warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Introduza o nome de utilizador e a palavra-passe do administrador para continuar.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Inicie sessão com a sua conta para continuar</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Última cópia de segurança:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Próxima cópia de segurança:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Sem agendamento de cópias de segurança</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Inicie sessão no Orla e configure primeiro a verificação em dois passos.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Introduza um código de verificação de 6 dígitos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupos com permissão para restaurar </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Utilizadores com permissão para restaurar</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>A processar...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Atividades recentes</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Política de retenção</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informações do servidor</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A fazer cópia de segurança...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Erro </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Parcialmente concluída</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>A restaurar... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>A criar instantâneo...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>Não foi possível atualizar o serviço warden. Contacte o suporte técnico da Velmarin para obter assistência.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>A atualizar a base de dados do warden. Mantenha esta janela aberta se pretender que o agente seja iniciado automaticamente após a atualização.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>A ligar ao servidor... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>A desligar...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Ligue-se aqui a um servidor de cópias de segurança</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Bem-vindo ao assistente do agente Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>A tarefa de cópia de segurança será criada após a confirmação</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Editar tipo de cópia de segurança</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Falha na autenticação.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Não é possível obter as informações do servidor. Contacte o suporte técnico da Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Não é permitido ligar a um servidor diferente. Para mudar para outro servidor, termine primeiro a sessão.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Erro de Internet. Verifique a sua ligação à Internet. Se o problema persistir, peça ao administrador para verificar a ligação à Internet do servidor.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Não foi possível criar a tarefa. O destino pode estar encriptado ou não estar num volume Btrfs. Contacte o administrador para obter ajuda.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Não é possível criar a tarefa devido a um erro inesperado. Contacte o suporte técnico da Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Não foi possível criar a tarefa. O destino não existe. Contacte o administrador para obter ajuda.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>O dispositivo atual foi removido do servidor. Contacte o administrador para obter mais assistência.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Não é permitido mudar de servidor de cópias de segurança.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>O disco do servidor está cheio. Contacte o administrador para resolver este problema.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Não foi possível editar a ligação.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Não tem autorização para utilizar este serviço. (Motivo:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>O código de verificação introduzido está incorreto. Certifique-se de que introduz as informações corretas e tente novamente.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Endereço IP não autorizado.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Este endereço IP não está autorizado a ligar-se. Introduza um endereço IP válido.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Este endereço IP foi bloqueado porque atingiu o número máximo de tentativas de início de sessão sem êxito permitidas num determinado período de tempo. Contacte o administrador do sistema.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Foi atingida a quota no destino da cópia de segurança.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>O destino da cópia de segurança não tem espaço livre.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Não é possível ativar o serviço normalmente. Reinicie o dispositivo e tente novamente. Se o problema persistir, contacte o suporte técnico da Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Esgotou a sua quota de capacidade. Contacte o administrador para obter espaço adicional.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Não é possível ligar ao domínio ou ao servidor LDAP. Certifique-se de que o domínio ou o servidor LDAP está ligado.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>O domínio ou o servidor LDAP está desligado.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Não é possível criar a tarefa porque a pasta já contém dados de cópia de segurança. Volte a associar primeiro a pasta.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Erro desconhecido. Contacte o suporte técnico da Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>A sua conta foi desativada.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>A sua conta foi desativada. Contacte o administrador.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>É necessário o privilégio de início de sessão. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Utilizador não encontrado.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>O nome de utilizador introduzido foi alterado. Contacte o administrador para obter o nome de utilizador mais recente.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>O nome de utilizador ou a palavra-passe introduzidos estão incorretos. Certifique-se de que introduz as informações corretas e tente novamente.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>A versão do pacote no servidor é mais antiga. Atualize o pacote no servidor ou contacte o suporte técnico da Velmarin para obter assistência.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>A versão atual do agente é mais antiga. Atualize o agente.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Ligado ao servidor %1 através da conta %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Não foi possível atualizar o agente.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 está em execução.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Ativar autenticação de proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP do servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configuração manual</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Detetar automaticamente</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Definições de proxy</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Editar ligação</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>O servidor {server} foi adicionado.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>O anfitrião vSphere {server} foi adicionado.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Velocidade de transferência do dispositivo {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Velocidade de eliminação de duplicados da tarefa {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>O modelo {template} foi aplicado ao dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>O dispositivo {device_name} ligou-se.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>A eliminação de duplicados do dispositivo {device_name} foi cancelada.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>A eliminação de duplicados do dispositivo {device_name} falhou.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>A eliminação de duplicados do dispositivo {device_name} foi iniciada.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>A eliminação de duplicados do dispositivo {device_name} foi concluída.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>A máquina virtual do dispositivo {device_name} foi exportada.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>O dispositivo {device_name} terminou a sessão.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>O dispositivo {device_name} não foi encontrado.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>O dispositivo {device_name} está offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>O dispositivo {device_name} foi aberto no Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>O PC {device_name} está offline.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>O dispositivo {device_name} foi removido.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Está em execução outra tarefa de cópia de segurança.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Está em execução outra tarefa de restauro.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Falha na autenticação com a chave SSH.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>A ligação foi interrompida.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>A ligação foi recusada.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Não foi possível resolver o nome do anfitrião.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Ocorreu um erro de base de dados.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>O repositório de cópias de segurança está em falta.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>A atualização falhou.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>A quota não é suficiente.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Não foi possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Não foi possível definir a lista de controlo de acesso.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Não foi possível definir os atributos do ficheiro.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Não foi possível listar o conteúdo da pasta.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>O nome do ficheiro é demasiado longo.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>O tipo de ficheiro não é suportado.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>A pasta é inválida.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Sem permissão para aceder à pasta.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>As permissões da pasta são insuficientes.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>O tipo de pasta não é suportado.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>A pasta está a ser utilizada.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>A chave SSH é inválida.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>A chave SSH é inválida ou falta a frase de acesso.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>A inicializar...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Ocorreu um erro de entrada/saída.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Ocorreu um erro de Internet.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>A operação foi interrompida.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>O valor é inválido.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>A conta é inválida.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>O volume é inválido.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Não foi possível listar os módulos.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>A pasta local de cópias de segurança não foi encontrada.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>O caminho local já existe.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>O caminho local é uma pasta.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Sem permissão para aceder ao caminho local.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Não existe espaço local suficiente.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>O caminho local não é uma pasta.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>O caminho local não foi encontrado.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Não existe rota para o anfitrião.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Não existe nenhuma versão disponível.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Não foi selecionada nenhuma chave SSH.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>As listas de controlo de acesso não são suportadas.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Os atributos expandidos não são suportados.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>A tarefa {task} foi criada.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>A pasta de cópia de segurança da tarefa {task} foi alterada.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>A definição de largura de banda da tarefa {task} foi alterada.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>O nome da tarefa {task} foi alterado para {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>O agendamento da tarefa {task} foi desativado.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>O agendamento da tarefa {task} foi ativado.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>A tarefa {task} foi removida.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Só foi transferida uma parte dos ficheiros.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>A operação não é suportada.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>A palavra-passe está incorreta.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Não foi possível definir a lista de controlo de acesso de {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Não foi possível definir os atributos de {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>As permissões da pasta remota são insuficientes.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>O repositório de cópias de segurança foi movido.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>O comando rsync não foi encontrado.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Já está em execução uma tarefa de cópia de segurança.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Já está em execução uma tarefa de restauro.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Ocorreu um erro no servidor.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>A pasta de cópias de segurança no servidor não foi encontrada.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>O servidor recusou este endereço IP.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>O dispositivo ou recurso do servidor está ocupado.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>O servidor está desativado.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>O caminho já existe no servidor.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>O servidor recebeu uma opção inválida.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>O caminho do servidor é uma pasta.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Sem permissão no servidor.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Não existe espaço suficiente no servidor.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>O caminho do servidor não é uma pasta.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>O caminho do servidor não foi encontrado.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>O servidor está offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>O servidor está a ser utilizado.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Não foi possível definir os atributos.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>O tipo de pasta partilhada não é suportado.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>A pasta partilhada não está montada.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Não existe espaço suficiente.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Não foi possível carregar a chave SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>A ligação segura foi recusada.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Não foi possível verificar o certificado.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ocorreu um erro do sistema.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Não foi possível executar a tarefa.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>O nome da tarefa já está a ser utilizado.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>O teste de ligação falhou.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>A operação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Ocorreram demasiados erros.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Não é possível ligar ao serviço.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Módulo desconhecido.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>O serviço Cópia Sombra de Volumes está num estado incorreto.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>O armazenamento de cópias sombra está cheio.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>A cópia sombra não foi encontrada.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>O serviço Cópia Sombra de Volumes não suporta esta operação.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>A versão da máquina virtual não é compatível.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Ocorreu um erro interno desconhecido. Contacte o suporte técnico da Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>A fila de trabalhos não está em execução.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>A pasta de montagem {path} já existe.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Foi feita a cópia de segurança do caminho {path}.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Não foi possível fazer a cópia de segurança dos atributos de {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Não foi possível fazer a cópia de segurança de {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>O caminho {path} foi transferido.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Caminho de restauro {path} restaurado.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Não foi possível restaurar os atributos de {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>O restauro de {path} foi cancelado.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Não foi possível criar o caminho de restauro {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>O caminho {path} foi substituído (o caminho já existe).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>O caminho {path} foi ignorado (o caminho já existe).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>A obter as informações do dispositivo.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Não foi possível criar a tarefa devido a um erro interno.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Não foi possível criar a tarefa: foi atingida a quota no destino da cópia de segurança.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Não foi possível criar a tarefa: o destino da cópia de segurança não tem espaço livre.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Não foi possível criar a tarefa: a pasta partilhada {share_name} não existe.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Não foi possível criar a tarefa: a pasta já contém dados de cópia de segurança.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Ocorreu um erro de base de dados no dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>O dispositivo {device_name} está a ser atualizado.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Não foi possível ler o instantâneo. Verifique os discos do dispositivo para excluir erros de pista. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Não foi possível criar o ficheiro {path}. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Faltam dados de {path} no deslocamento {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>A repetir o restauro de {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Não foi possível escrever o ficheiro {path}. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Não foi possível encontrar o instantâneo de {volume_name}.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Instantâneo de {volume_name} criado com êxito.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Não foi possível criar um instantâneo de {volume_name}. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Conjunto de instantâneos de {volume_name} criado com êxito.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Não foi possível criar o conjunto de instantâneos de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>A iniciar a criação de um conjunto de instantâneos de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>A iniciar a criação de um instantâneo de {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>A tarefa de cópia de segurança {task} foi acionada por um evento.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Informações do dispositivo carregadas com êxito.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Não foi possível carregar as informações do dispositivo.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>A iniciar o carregamento das informações do dispositivo.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Conteúdo do volume {volume_name} lido e carregado com êxito.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Não foi possível ler e carregar o conteúdo do volume {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>A iniciar a leitura e o carregamento do conteúdo do volume {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Não foi possível abrir a imagem da cópia de segurança.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Os dados no destino da cópia de segurança estão danificados; remova manualmente as tarefas do destino.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Os dados de {path} no destino da cópia de segurança estão danificados.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Ocorreu um erro inesperado ao aceder a ficheiros no destino da cópia de segurança.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Permissões insuficientes para aceder a determinadas subpastas ou ficheiros na pasta partilhada de destino.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Foi atingida a quota no volume do sistema do servidor de cópias de segurança.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>O volume do sistema do servidor de cópias de segurança não tem espaço livre.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>A base de dados do destino da cópia de segurança está em falta.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>A pasta de destino da cópia de segurança está em falta.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>A pasta de destino da cópia de segurança {path} está em falta.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>A pasta de versões no destino da cópia de segurança está em falta.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>O destino da cópia de segurança está num sistema de ficheiros só de leitura.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>O destino da cópia de segurança está em falta.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Ocorreu um erro de disco virtual.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>A repetir uma operação de disco virtual.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Não foi possível voltar a associar: os dados estão danificados.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Não foi possível voltar a associar: não existe espaço suficiente.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Não foi possível voltar a associar: permissão negada.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Não foi possível voltar a associar o destino da cópia de segurança {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>O destino da cópia de segurança {share_name} foi novamente associado.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>O servidor {server} foi removido.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Não foi possível remover o servidor {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>A iniciar a remoção do servidor {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Não foi possível remover a máquina virtual {vm} da tarefa {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>A máquina virtual {vm} foi removida da tarefa {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>A iniciar a remoção da máquina virtual {vm} da tarefa {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>A tarefa de restauro {task} foi cancelada.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>A tarefa de restauro {task} está em conflito com outra tarefa.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>A tarefa de restauro {task} falhou.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>A tarefa de restauro {task} foi concluída.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>A tarefa de restauro {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>A tarefa de restauro {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>A tarefa de restauro {task} não foi encontrada.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>A versão da tarefa de restauro {task} não foi encontrada.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>A tarefa de restauro {task} foi concluída com avisos.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Não foi possível eliminar a versão: está a ser eliminada.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Não foi possível eliminar a versão: está a ser restaurada.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Não foi possível eliminar a versão: a operação não é permitida.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Não foi possível eliminar a versão devido a um erro desconhecido.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>A pasta partilhada {share_name} foi eliminada.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>O caminho da pasta partilhada {share_name} foi alterado.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>O nome da pasta partilhada {share_name} foi alterado para {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Os dados estão danificados.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>O armazenamento está ocupado.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>O armazenamento {share_name} foi criado.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>O armazenamento {share_name} foi removido.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Está em execução outra cópia de segurança da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>A tarefa de cópia de segurança {task} está em conflito com outra tarefa.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>A tarefa de cópia de segurança {task} foi cancelada.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>O carregamento dos dados em cache da tarefa {task} foi cancelado.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>A tarefa de cópia de segurança {task} foi cancelada porque o dispositivo está offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>A tarefa de cópia de segurança {task} foi criada.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>A eliminação de duplicados da tarefa {task} foi cancelada.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>A eliminação de duplicados da tarefa {task} falhou.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>A eliminação de duplicados da tarefa {task} foi concluída.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>A eliminação de duplicados da tarefa {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>A eliminação de duplicados da tarefa {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>A tarefa {task} está a ser eliminada.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Não foi possível eliminar os dados de cópia de segurança da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>A tarefa de cópia de segurança {task} falhou.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Não foi possível exportar as definições da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>A tarefa de cópia de segurança {task} foi concluída.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>Não é permitido executar a tarefa {task}.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>Não é permitido executar a tarefa {task} enquanto está a ser copiada.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>A tarefa de cópia de segurança {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>A tarefa de cópia de segurança {task} foi colocada em pausa.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>A tarefa de cópia de segurança {task} foi colocada em pausa pela janela de cópia de segurança.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>A tarefa de cópia de segurança {task} foi removida.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>A tarefa de cópia de segurança {task} foi retomada.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>A tarefa de cópia de segurança {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>A tarefa de cópia de segurança {task} foi iniciada por um evento.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Não foi possível eliminar o destino da cópia de segurança da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>O destino da cópia de segurança da tarefa {task} foi eliminado.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>A iniciar a eliminação do destino da cópia de segurança da tarefa {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Está em execução uma verificação da tarefa {task}.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Não foi possível eliminar uma versão da tarefa {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Uma versão da tarefa {task} foi eliminada.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>A iniciar a eliminação de uma versão da tarefa {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>A tarefa {task} foi revertida para uma versão anterior.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>As versões antigas da tarefa {task} foram substituídas por rotação.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>A tarefa de cópia de segurança {task} foi concluída com avisos.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>O modelo {template} foi criado.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>O modelo {template} foi alterado.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>O nome do modelo {template} foi alterado para {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>O modelo {template} foi removido.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ocorreu um erro interno desconhecido.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>A biblioteca de discos virtuais não suporta compressão.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>A biblioteca de discos virtuais não suporta encriptação.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Não foi possível ativar o codec de vídeo para a tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>A verificação da cópia de segurança da tarefa {task} foi cancelada.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Não foi possível capturar ecrãs do dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Não foi possível gravar vídeo em direto da tarefa {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>A verificação da cópia de segurança não é suportada para a tarefa {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>A verificação da cópia de segurança da tarefa {task} falhou.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Não foi possível testar a disponibilidade dos ficheiros de cópia de segurança do dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>A verificação da cópia de segurança da tarefa {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>A captura de ecrã do dispositivo {device_name} está concluída.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>A verificação da cópia de segurança da tarefa {task} foi iniciada.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>A verificação da cópia de segurança da tarefa {task} foi concluída.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Não existe nenhum cluster no Pemberlin. Crie primeiro um cluster e tente novamente.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>O Pemberlin não tem nenhum volume com o mesmo nome para a tarefa {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>O Pemberlin não está instalado.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>O Pemberlin tem de ser atualizado.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Falha na autenticação em {server}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>A cópia de segurança da máquina virtual {vm} foi cancelada.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>O arquivo de dados da máquina virtual {vm} não tem espaço livre.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>A fazer a cópia de segurança do disco {disk} da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>A cópia de segurança da máquina virtual {vm} falhou.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>A cópia de segurança da máquina virtual {vm} foi concluída.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>A fazer a cópia de segurança das definições da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>A cópia de segurança da máquina virtual {vm} foi iniciada.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>A verificação da máquina virtual {vm} foi cancelada.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>A verificação da máquina virtual {vm} falhou.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>A verificação da máquina virtual {vm} foi concluída.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>A verificação da máquina virtual {vm} foi iniciada.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>O controlo de blocos alterados foi ativado para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Não foi possível ativar o controlo de blocos alterados para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Não foi possível ligar a {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Será feita uma cópia de segurança completa da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>A máquina virtual {vm} não foi encontrada.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>A executar o script pós-instantâneo na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>O script pós-instantâneo falhou na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>O script pós-instantâneo falhou na máquina virtual {vm}; a falha é ignorada.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>A executar o script pré-instantâneo na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>O script pré-instantâneo falhou na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>O script pré-instantâneo falhou na máquina virtual {vm}; a falha é ignorada.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Um script falhou na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Um script na máquina virtual {vm} não devolveu nenhum resultado.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Não é possível executar scripts na máquina virtual {vm} sem as ferramentas de convidado.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Não são permitidos scripts na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>O caminho do script não foi encontrado na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Não foi possível carregar o script para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>A impressão digital do certificado de {server} não corresponde.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>A tarefa de migração {task} foi cancelada.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>A tarefa de migração {task} falhou.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>A tarefa de migração {task} foi concluída.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>A tarefa de migração {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>A tarefa de migração {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>A tarefa de migração {task} foi iniciada para várias máquinas virtuais.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>A migração da máquina virtual {vm} foi cancelada.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>A migração da máquina virtual {vm} falhou.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>A migração da máquina virtual {vm} foi concluída.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>A migração da máquina virtual {vm} foi iniciada.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>A tarefa de migração {task} foi concluída com avisos.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>O anfitrião vSphere {server} foi removido.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>O restauro da máquina virtual {vm} foi cancelado.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>A criação de um disco para a máquina virtual {vm} excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>A criar a pasta partilhada para restaurar a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>A restaurar o disco {disk} da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>O restauro da máquina virtual {vm} falhou.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>A transferir ficheiros da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>O restauro da máquina virtual {vm} foi concluído.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>O sistema convidado da máquina virtual {vm} não tem espaço livre.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>A carregar os registos da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Não foi possível montar a pasta partilhada para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>O serviço de partilha de ficheiros falhou para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>O sistema operativo da máquina virtual {vm} não é suportado.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>A restaurar as definições da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>O restauro da máquina virtual {vm} foi iniciado.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>O restauro da máquina virtual {vm} está a aguardar que uma migração pare.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>A criar o arquivo de dados para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>A criar a pasta para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>A ligar a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>A registar a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>A remover a máquina virtual em conflito {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Não foi possível enviar o pedido para {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Os discos não suportados da máquina virtual {vm} foram ignorados.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Os discos não suportados da máquina virtual {vm} serão ignorados.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>O disco não suportado {disk} da máquina virtual {vm} foi ignorado.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>O disco não suportado {disk} da máquina virtual {vm} será ignorado.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>O instantâneo da máquina virtual {vm} foi removido.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Não foi possível remover o instantâneo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Foi criado um instantâneo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Não foi possível criar um instantâneo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Velocidade de transferência da máquina virtual {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Não foi possível ligar a {server} através de SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>A tarefa {task} para máquinas virtuais foi criada.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>A tarefa {task} para máquinas virtuais foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>A tarefa {task} para máquinas virtuais foi removida.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>A transferência da máquina virtual {vm} foi concluída.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Foi escolhido o modo de transferência {mode} para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Não foi possível escolher um modo de transferência para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>A transferência da máquina virtual {vm} foi iniciada.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Não foi possível iniciar a transferência da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>O Pemberlin devolveu um erro.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Não foi possível desligar a máquina virtual no Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Não foi possível ligar a máquina virtual no Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Não foi possível ligar a máquina virtual no anfitrião Pemberlin selecionado.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>As ferramentas de convidado não estão instaladas na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Ativar a retenção de cópias de segurança</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Manter a versão mais recente do dia durante</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Manter versões por dia, semana, mês e ano</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Manter a versão mais recente do mês durante</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>As versões abrangidas por mais de uma regra são mantidas apenas uma vez.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Manter a versão mais recente da semana durante</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Manter a versão mais recente do ano durante</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Manter todas as versões durante</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Manter versões de acordo com as regras abaixo</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Aplicar uma política de retenção</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Manter todas as versões</translation>
    </message>
</context>
</TS>
