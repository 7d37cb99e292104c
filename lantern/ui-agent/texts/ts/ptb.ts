<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Tentar conectar novamente</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Editar conexão</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Exibir status do backup</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Este aplicativo já está aberto por outro usuário.</translation>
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
        <translation>Portal de restauração</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Alterar o tipo de backup</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>O agente Harbrix faz backup deste dispositivo no servidor de backup.</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destino do backup</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Tipo de origem do backup</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Backup bare-metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Volume personalizado %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Backup dos volumes do sistema</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Volumes do sistema</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Tipo de backup</translation>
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
        <translation>Ao sair da conta, a conexão deste dispositivo será interrompida. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>Fechar este aplicativo não interromperá o serviço warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Insira o nome de usuário e a senha do administrador para continuar.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Entre com sua conta para continuar</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Último backup:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Próximo backup:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Nenhum agendamento de backup</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Entre no Orla e configure primeiro a verificação em duas etapas.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Insira um código de verificação de 6 dígitos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Grupos com permissão para restaurar </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Usuários com permissão para restaurar</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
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
        <translation>Fazendo backup...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Erro </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Parcialmente concluído</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Restaurando... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Criando instantâneo...</translation>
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
        <translation>Falha ao atualizar o serviço warden. Entre em contato com o Suporte Técnico da Velmarin para obter ajuda.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Atualizando o banco de dados do serviço warden. Mantenha esta janela aberta se quiser que o agente seja iniciado automaticamente após a atualização.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Conectando ao servidor... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Conecte-se a um servidor de backup aqui</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Bem-vindo ao assistente do agente Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Sua tarefa de backup será criada após a confirmação</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Editar tipo de backup</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Falha na autenticação.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Não foi possível obter as informações do servidor. Entre em contato com o Suporte Técnico da Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>Não é permitido conectar-se a outro servidor. Para mudar para outro servidor, saia da conta primeiro.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Erro de Internet. Verifique sua conexão com a Internet. Se o problema persistir, peça ao administrador para verificar o status da conexão do servidor com a Internet.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Falha ao criar a tarefa. O destino pode estar criptografado ou não estar em um volume Btrfs. Entre em contato com o administrador para obter ajuda.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>Não é possível criar a tarefa devido a um erro inesperado. Entre em contato com o Suporte Técnico da Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Falha ao criar a tarefa. O destino não existe. Entre em contato com o administrador para obter ajuda.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>O dispositivo atual foi removido do servidor. Entre em contato com o administrador para obter mais ajuda.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Não é permitido trocar o servidor de backup.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>O disco do servidor está cheio. Entre em contato com o administrador para resolver este problema.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Falha ao editar a conexão.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Você não tem autorização para usar este serviço. (Motivo: %1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>O código de verificação inserido está incorreto. Verifique se as informações estão corretas e tente novamente.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Endereço IP não autorizado.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Este endereço IP não está autorizado a se conectar. Insira um endereço IP válido.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Este endereço IP foi bloqueado porque atingiu o número máximo de tentativas de entrada malsucedidas permitidas em um determinado período. Entre em contato com o administrador do sistema.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Cota atingida no destino do backup.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>O destino do backup está sem espaço livre.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>O serviço não pode ser ativado normalmente. Reinicie o dispositivo e tente novamente. Se o problema persistir, entre em contato com o Suporte Técnico da Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Você esgotou sua cota de capacidade. Entre em contato com o administrador para obter mais espaço.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Não é possível conectar-se ao domínio ou ao servidor LDAP. Verifique se o domínio ou o servidor LDAP está ligado.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>O domínio ou o servidor LDAP está desligado.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Não é possível criar a tarefa porque a pasta já contém dados de backup. Revincule a pasta primeiro.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Erro desconhecido. Entre em contato com o Suporte Técnico da Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Sua conta foi desativada.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Sua conta foi desativada. Entre em contato com o administrador.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>É necessário ter privilégio de entrada. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Usuário não encontrado.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>O nome de usuário inserido foi modificado. Entre em contato com o administrador para obter o nome de usuário atual.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>O nome de usuário ou a senha inseridos estão incorretos. Verifique se as informações estão corretas e tente novamente.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>A versão do pacote no servidor é mais antiga. Atualize o pacote no servidor ou entre em contato com o Suporte Técnico da Velmarin para obter ajuda.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>A versão atual do agente é mais antiga. Atualize o agente.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Conectado ao servidor %1 com a conta %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>Falha ao atualizar o agente.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 está em execução.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Habilitar autenticação de proxy</translation>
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
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Editar conexão</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>O servidor {server} foi adicionado.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>O host vSphere {server} foi adicionado.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Velocidade de transferência do dispositivo {device_name}: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Velocidade de desduplicação da tarefa {task}: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>O modelo {template} foi aplicado ao dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>O dispositivo {device_name} foi conectado.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>A desduplicação do dispositivo {device_name} foi cancelada.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>Falha na desduplicação do dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>A desduplicação do dispositivo {device_name} foi iniciada.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>A desduplicação do dispositivo {device_name} foi concluída.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>A máquina virtual do dispositivo {device_name} foi exportada.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>O dispositivo {device_name} saiu da conta.</translation>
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
        <translation>Outra tarefa de backup está em execução.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Outra tarefa de restauração está em execução.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Falha na autenticação com a chave SSH.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>A conexão foi anulada.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>A conexão foi recusada.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Não foi possível resolver o nome do host.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Ocorreu um erro de banco de dados.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>O repositório de backup está ausente.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>Falha na atualização.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>A cota é insuficiente.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Falha ao ler o arquivo.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Falha ao definir a lista de controle de acesso.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Falha ao definir os atributos do arquivo.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Falha ao gravar o arquivo.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Falha ao listar o conteúdo da pasta.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>O nome do arquivo é muito longo.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>O tipo de arquivo não é compatível.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>A pasta é inválida.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Sem permissão para acessar a pasta.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>As permissões da pasta são insuficientes.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>O tipo de pasta não é compatível.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>A pasta está em uso.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>A chave SSH é inválida.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>A chave SSH é inválida ou sua frase secreta está ausente.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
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
        <translation>Falha ao listar os módulos.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>A pasta de backup local não foi encontrada.</translation>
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
        <translation>Sem permissão para acessar o caminho local.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>Não há espaço local suficiente.</translation>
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
        <translation>Não há rota para o host.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Nenhuma versão disponível.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Nenhuma chave SSH foi selecionada.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Listas de controle de acesso não são compatíveis.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Atributos estendidos não são compatíveis.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>A tarefa {task} foi criada.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>A pasta de backup da tarefa {task} foi alterada.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>A configuração de largura de banda da tarefa {task} foi alterada.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>A tarefa {task} foi renomeada para {new_task}.</translation>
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
        <translation>Apenas parte dos arquivos foi transferida.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>A operação não é compatível.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Falha ao definir a lista de controle de acesso de {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Falha ao definir os atributos de {path}.</translation>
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
        <translation>O repositório de backup foi movido.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>O comando rsync não foi encontrado.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Uma tarefa de backup já está em execução.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Uma tarefa de restauração já está em execução.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Ocorreu um erro no servidor.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>A pasta de backup no servidor não foi encontrada.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>O servidor negou este endereço IP.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>O dispositivo ou recurso do servidor está ocupado.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>O servidor está desabilitado.</translation>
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
        <translation>O caminho no servidor é uma pasta.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Sem permissão no servidor.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Não há espaço suficiente no servidor.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>O caminho no servidor não é uma pasta.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>O caminho no servidor não foi encontrado.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>O servidor está offline.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>O servidor está em uso.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Falha ao definir os atributos.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>O tipo de pasta compartilhada não é compatível.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>A pasta compartilhada não está montada.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>Não há espaço suficiente.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Falha ao carregar a chave SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>A conexão segura foi recusada.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Não foi possível verificar o certificado.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ocorreu um erro no sistema.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>Falha ao executar a tarefa.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>O nome da tarefa já está em uso.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Falha no teste de conexão.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>A operação atingiu o tempo limite.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Ocorreram muitos erros.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Não é possível conectar-se ao serviço.</translation>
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
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>O serviço de cópia de sombra está em um estado inválido.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>O armazenamento de cópias de sombra está cheio.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>A cópia de sombra não foi encontrada.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>O serviço de cópia de sombra não é compatível com esta operação.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>A versão da máquina virtual não é compatível.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Ocorreu um erro interno desconhecido. Entre em contato com o Suporte Técnico da Velmarin.</translation>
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
        <translation>Foi feito backup do caminho {path}.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Falha ao fazer backup dos atributos de {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Falha ao fazer backup de {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>O caminho {path} foi baixado.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>O caminho de restauração {path} foi restaurado.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Falha ao restaurar os atributos de {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>A restauração de {path} foi cancelada.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Falha ao criar o caminho de restauração {path}.</translation>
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
        <translation>Obtendo informações do dispositivo.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Falha ao criar a tarefa devido a um erro interno.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Falha ao criar a tarefa: cota atingida no destino do backup.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Falha ao criar a tarefa: o destino do backup está sem espaço livre.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Falha ao criar a tarefa: a pasta compartilhada {share_name} não existe.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Falha ao criar a tarefa: a pasta já contém dados de backup.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Ocorreu um erro de banco de dados no dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>O dispositivo {device_name} está sendo atualizado.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Falha ao ler o instantâneo. Verifique os discos do dispositivo para descartar um erro de trilha. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Falha ao criar o arquivo {path}. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Os dados de {path} estão ausentes no deslocamento {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Tentando restaurar {path} novamente.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Falha ao gravar o arquivo {path}. (Código de erro: {error_code})</translation>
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
        <translation>Falha ao criar um instantâneo de {volume_name}. (Código de erro: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Conjunto de instantâneos de {volume_name} criado com êxito.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Falha ao criar o conjunto de instantâneos de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Iniciando a criação de um conjunto de instantâneos de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Iniciando a criação de um instantâneo de {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>A tarefa de backup {task} foi acionada por um evento.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Informações do dispositivo carregadas com êxito.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Falha ao carregar as informações do dispositivo.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Iniciando o carregamento das informações do dispositivo.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Conteúdo do volume {volume_name} lido e carregado com êxito.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Falha ao ler e carregar o conteúdo do volume {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Iniciando a leitura e o carregamento do conteúdo do volume {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Falha ao abrir a imagem de backup.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Os dados no destino do backup estão corrompidos. Remova manualmente as tarefas do destino.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Os dados de {path} no destino do backup estão corrompidos.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Ocorreu um erro inesperado ao acessar arquivos no destino do backup.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Permissão insuficiente para acessar determinadas subpastas ou arquivos na pasta compartilhada de destino.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Cota atingida no volume do sistema do servidor de backup.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>O volume do sistema do servidor de backup está sem espaço livre.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>O banco de dados do destino do backup está ausente.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>A pasta de destino do backup está ausente.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>A pasta de destino do backup {path} está ausente.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>A pasta de versões no destino do backup está ausente.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>O destino do backup está em um sistema de arquivos somente leitura.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>O destino do backup está ausente.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Ocorreu um erro de disco virtual.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Uma operação de disco virtual está sendo repetida.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Falha ao revincular: os dados estão corrompidos.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Falha ao revincular: não há espaço suficiente.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Falha ao revincular: permissão negada.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Falha ao revincular o destino do backup {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>O destino do backup {share_name} foi revinculado.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>O servidor {server} foi removido.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Falha ao remover o servidor {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Iniciando a remoção do servidor {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Falha ao remover a máquina virtual {vm} da tarefa {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>A máquina virtual {vm} foi removida da tarefa {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Iniciando a remoção da máquina virtual {vm} da tarefa {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>A tarefa de restauração {task} foi cancelada.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>A tarefa de restauração {task} está em conflito com outra tarefa.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>Falha na tarefa de restauração {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>A tarefa de restauração {task} foi concluída.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>A tarefa de restauração {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>A tarefa de restauração {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>A tarefa de restauração {task} não foi encontrada.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>A versão da tarefa de restauração {task} não foi encontrada.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>A tarefa de restauração {task} foi concluída com avisos.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Falha ao excluir a versão: ela já está sendo excluída.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Falha ao excluir a versão: ela está sendo restaurada.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Falha ao excluir a versão: a operação não é permitida.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Falha ao excluir a versão devido a um erro desconhecido.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>A pasta compartilhada {share_name} foi excluída.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>O caminho da pasta compartilhada {share_name} foi alterado.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>A pasta compartilhada {share_name} foi renomeada para {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Os dados estão corrompidos.</translation>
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
        <translation>Outro backup da tarefa {task} está em execução.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>A tarefa de backup {task} está em conflito com outra tarefa.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>A tarefa de backup {task} foi cancelada.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>O carregamento dos dados em cache da tarefa {task} foi cancelado.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>A tarefa de backup {task} foi cancelada porque o dispositivo está offline.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>A tarefa de backup {task} foi criada.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>A desduplicação da tarefa {task} foi cancelada.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>Falha na desduplicação da tarefa {task}.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>A desduplicação da tarefa {task} foi concluída.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>A desduplicação da tarefa {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>A desduplicação da tarefa {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>A tarefa {task} está sendo excluída.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Falha ao excluir os dados de backup da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>Falha na tarefa de backup {task}.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Falha ao exportar as configurações da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>A tarefa de backup {task} foi concluída.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>A tarefa {task} não tem permissão para ser executada.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>A tarefa {task} não tem permissão para ser executada enquanto está sendo copiada.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>A tarefa de backup {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>A tarefa de backup {task} foi pausada.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>A tarefa de backup {task} foi pausada pela janela de backup.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>A tarefa de backup {task} foi removida.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>A tarefa de backup {task} foi retomada.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>A tarefa de backup {task} foi iniciada.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>A tarefa de backup {task} foi iniciada por um evento.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Falha ao excluir o destino do backup da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>O destino do backup da tarefa {task} foi excluído.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Iniciando a exclusão do destino do backup da tarefa {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Uma verificação da tarefa {task} está em execução.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Falha ao excluir uma versão da tarefa {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Uma versão da tarefa {task} foi excluída.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Iniciando a exclusão de uma versão da tarefa {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>A tarefa {task} foi revertida para uma versão anterior.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>As versões antigas da tarefa {task} foram rotacionadas.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>A tarefa de backup {task} foi concluída com avisos.</translation>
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
        <translation>O modelo {template} foi renomeado para {new_template}.</translation>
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
        <translation>A biblioteca de discos virtuais não é compatível com compactação.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>A biblioteca de discos virtuais não é compatível com criptografia.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Falha ao ativar o codec de vídeo da tarefa {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>A verificação de backup da tarefa {task} foi cancelada.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Falha ao capturar telas do dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Falha ao gravar o vídeo ao vivo da tarefa {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>A verificação de backup não é compatível com a tarefa {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>Falha na verificação de backup da tarefa {task}.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Falha ao testar a disponibilidade dos arquivos de backup do dispositivo {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>A verificação de backup da tarefa {task} foi parcialmente concluída.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>A captura de tela do dispositivo {device_name} foi concluída.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>A verificação de backup da tarefa {task} foi iniciada.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>A verificação de backup da tarefa {task} foi concluída.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Não existe nenhum cluster no Pemberlin. Crie um cluster primeiro e tente novamente.</translation>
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
        <translation>O Pemberlin precisa ser atualizado.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Falha na autenticação em {server}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>O backup da máquina virtual {vm} foi cancelado.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>O repositório de dados da máquina virtual {vm} está sem espaço livre.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Fazendo backup do disco {disk} da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>Falha no backup da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>O backup da máquina virtual {vm} foi concluído.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Fazendo backup das configurações da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>O backup da máquina virtual {vm} foi iniciado.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>A verificação da máquina virtual {vm} foi cancelada.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>Falha na verificação da máquina virtual {vm}.</translation>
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
        <translation>O rastreamento de blocos alterados foi habilitado para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Falha ao habilitar o rastreamento de blocos alterados para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Falha ao conectar-se a {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Será feito um backup completo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>A máquina virtual {vm} não foi encontrada.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Executando o script pós-instantâneo na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Falha no script pós-instantâneo na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Falha no script pós-instantâneo na máquina virtual {vm}; a falha foi ignorada.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Executando o script pré-instantâneo na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Falha no script pré-instantâneo na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Falha no script pré-instantâneo na máquina virtual {vm}; a falha foi ignorada.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Falha em um script na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Um script na máquina virtual {vm} não retornou nenhum resultado.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Não é possível executar scripts na máquina virtual {vm} sem as ferramentas de convidado.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Scripts não são permitidos na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>O caminho do script não foi encontrado na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Falha ao carregar o script na máquina virtual {vm}.</translation>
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
        <translation>Falha na tarefa de migração {task}.</translation>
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
        <translation>Falha na migração da máquina virtual {vm}.</translation>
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
        <translation>O host vSphere {server} foi removido.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>A restauração da máquina virtual {vm} foi cancelada.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>A criação de um disco para a máquina virtual {vm} atingiu o tempo limite.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Criando a pasta compartilhada para restaurar a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Restaurando o disco {disk} da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>Falha na restauração da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Transferindo arquivos da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>A restauração da máquina virtual {vm} foi concluída.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>O sistema convidado da máquina virtual {vm} está sem espaço livre.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Carregando os registros da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Falha ao montar a pasta compartilhada para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Falha no serviço de compartilhamento de arquivos para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>O sistema operacional da máquina virtual {vm} não é compatível.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Restaurando as configurações da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>A restauração da máquina virtual {vm} foi iniciada.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>A restauração da máquina virtual {vm} está aguardando a interrupção de uma migração.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Criando o repositório de dados para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Criando a pasta para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Ligando a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Registrando a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Removendo a máquina virtual conflitante {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Falha ao enviar a solicitação para {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Os discos incompatíveis da máquina virtual {vm} foram ignorados.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Os discos incompatíveis da máquina virtual {vm} serão ignorados.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>O disco incompatível {disk} da máquina virtual {vm} foi ignorado.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>O disco incompatível {disk} da máquina virtual {vm} será ignorado.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>O instantâneo da máquina virtual {vm} foi removido.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Falha ao remover o instantâneo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Foi criado um instantâneo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Falha ao criar um instantâneo da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Velocidade de transferência da máquina virtual {vm}: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Falha ao conectar-se a {server} via SSH.</translation>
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
        <translation>O modo de transferência {mode} foi escolhido para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Falha ao escolher um modo de transferência para a máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>A transferência da máquina virtual {vm} foi iniciada.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Falha ao iniciar a transferência da máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>O Pemberlin retornou um erro.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Falha ao desligar a máquina virtual no Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Falha ao ligar a máquina virtual no Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Falha ao ligar a máquina virtual no host do Pemberlin selecionado.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>As ferramentas de convidado não estão instaladas na máquina virtual {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Habilitar retenção de backups</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Manter a versão mais recente do dia por</translation>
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
        <translation>Manter a versão mais recente do mês por</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>As versões que se enquadram em mais de uma regra são mantidas uma única vez.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Manter a versão mais recente da semana por</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Manter a versão mais recente do ano por</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Manter todas as versões por</translation>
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
