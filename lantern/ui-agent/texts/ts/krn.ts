<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>연결 다시 시도</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>연결 편집</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>백업 상태 보기</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>이 응용 프로그램은 이미 다른 사용자가 열었습니다.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>복원 포털</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>백업 유형 변경</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix 에이전트는 이 장치를 백업 서버에 백업합니다.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>백업 대상</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>백업 원본 유형</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>베어메탈 백업</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>사용자 지정 볼륨 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>시스템 볼륨 백업</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>시스템 볼륨</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>백업 유형</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>물리 서버</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>로그아웃하면 이 장치의 연결이 끊어집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>이 응용 프로그램을 닫아도 warden 서비스는 중지되지 않습니다. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>계속하려면 관리자의 사용자 이름과 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>계속하려면 계정으로 로그인하십시오</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>마지막 백업 시간:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>다음 백업 시간:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>백업 일정 없음</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>먼저 Orla에 로그인하여 2단계 인증을 설정하십시오.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>6자리 인증 코드 입력</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>복원 권한이 있는 그룹 </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>복원 권한이 있는 사용자</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>보존 정책</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>서버 정보</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업 중...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>오류 </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>부분 완료</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>복원 중... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>스냅샷 생성 중...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>warden 서비스를 업그레이드하지 못했습니다. Velmarin 기술 지원에 문의하십시오.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>warden 데이터베이스를 업그레이드하는 중입니다. 업그레이드 후 에이전트를 자동으로 시작하려면 이 창을 열어 두십시오.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>서버에 연결하는 중... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>연결을 끊는 중...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>여기에서 백업 서버에 연결합니다</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Velmarin Harbrix 에이전트 마법사를 시작합니다</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>확인하면 백업 작업이 생성됩니다</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>백업 유형 편집</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>인증하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>서버 정보를 가져올 수 없습니다. Velmarin 기술 지원에 문의하십시오.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>다른 서버에 연결할 수 없습니다. 다른 서버로 변경하려면 로그아웃한 후 진행하십시오.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>인터넷 오류입니다. 인터넷 연결을 확인하십시오. 문제가 계속되면 관리자에게 서버의 인터넷 상태를 확인하도록 요청하십시오.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>작업을 생성하지 못했습니다. 대상이 암호화되어 있거나 Btrfs 볼륨에 있지 않을 수 있습니다. 관리자에게 도움을 요청하십시오.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>예기치 않은 오류로 인해 작업을 생성할 수 없습니다. Velmarin 기술 지원에 문의하십시오.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>작업을 생성하지 못했습니다. 대상이 존재하지 않습니다. 관리자에게 도움을 요청하십시오.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>현재 장치가 서버에서 제거되었습니다. 자세한 지원은 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>백업 서버를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>서버의 디스크가 가득 찼습니다. 이 문제를 해결하려면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>연결을 편집하지 못했습니다.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>이 서비스를 사용할 권한이 없습니다. (이유:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>입력한 인증 코드가 올바르지 않습니다. 정확한 정보를 입력했는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>허용되지 않은 IP 주소입니다.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>이 IP 주소는 연결이 허용되지 않습니다. 유효한 IP 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>특정 기간 내에 허용되는 최대 로그인 실패 횟수에 도달하여 이 IP 주소가 차단되었습니다. 시스템 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>백업 대상의 할당량에 도달했습니다.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>백업 대상의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>서비스를 정상적으로 활성화할 수 없습니다. 장치를 다시 부팅한 후 다시 시도하십시오. 문제가 계속되면 Velmarin 기술 지원에 문의하십시오. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>용량 할당량을 모두 사용했습니다. 추가 공간이 필요하면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>도메인 또는 LDAP 서버에 연결할 수 없습니다. 도메인 또는 LDAP 서버가 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>도메인 또는 LDAP 서버가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>폴더에 이미 백업 데이터가 있으므로 작업을 생성할 수 없습니다. 먼저 폴더를 다시 연동하십시오.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>알 수 없는 오류입니다. Velmarin 기술 지원에 문의하십시오.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>계정이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>계정이 비활성화되었습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>로그인 권한이 필요합니다. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>사용자를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>입력한 사용자 이름이 변경되었습니다. 최신 사용자 이름은 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>입력한 사용자 이름 또는 암호가 올바르지 않습니다. 정확한 정보를 입력했는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>서버에 설치된 패키지 버전이 오래되었습니다. 서버의 패키지를 업데이트하거나 Velmarin 기술 지원에 문의하십시오.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>현재 에이전트 버전이 오래되었습니다. 에이전트를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>%2 계정을 통해 %1 서버에 연결했습니다.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>에이전트를 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1이(가) 실행 중입니다.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>프록시 인증 사용</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>서버 IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>수동 설정</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>프록시 사용 안 함</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>연결 편집</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>{server} 서버가 추가되었습니다.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>{server} vSphere 호스트가 추가되었습니다.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>{device_name} 장치의 전송 속도: {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>{task} 작업의 중복 제거 속도: {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>{template} 템플릿이 {device_name} 장치에 적용되었습니다.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>{device_name} 장치가 연결되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>{device_name} 장치의 중복 제거가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>{device_name} 장치의 중복 제거에 실패했습니다.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>{device_name} 장치의 중복 제거가 시작되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>{device_name} 장치의 중복 제거가 완료되었습니다.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>{device_name} 장치의 가상 머신을 내보냈습니다.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>{device_name} 장치가 로그아웃했습니다.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>{device_name} 장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>{device_name} 장치가 오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>{device_name} 장치를 Pemberlin에서 열었습니다.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>{device_name} PC가 오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>{device_name} 장치가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>다른 백업 작업이 실행 중입니다.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>다른 복원 작업이 실행 중입니다.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>SSH 키를 사용한 인증에 실패했습니다.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>연결이 중단되었습니다.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>연결이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>호스트 이름을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>데이터베이스 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>백업 저장소가 없습니다.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>업그레이드에 실패했습니다.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>할당량이 부족합니다.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>액세스 제어 목록을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>파일 특성을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>파일을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>폴더 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>파일 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>지원되지 않는 파일 형식입니다.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>폴더가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>폴더에 액세스할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>폴더 권한이 부족합니다.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>지원되지 않는 폴더 유형입니다.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>폴더가 사용 중입니다.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH 키가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH 키가 잘못되었거나 암호 문구가 없습니다.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>초기화하는 중...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>입출력 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>인터넷 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>처리가 중단되었습니다.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>값이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>계정이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>볼륨이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>모듈 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>로컬 백업 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>로컬 경로가 이미 있습니다.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>로컬 경로가 폴더입니다.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>로컬 경로에 액세스할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>로컬 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>로컬 경로가 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>로컬 경로를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>호스트에 대한 경로가 없습니다.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>사용 가능한 버전이 없습니다.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>SSH 키를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>액세스 제어 목록이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>확장 특성이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>{task} 작업이 생성되었습니다.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>{task} 작업의 백업 폴더가 변경되었습니다.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>{task} 작업의 대역폭 설정이 변경되었습니다.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>{task} 작업의 이름이 {new_task}(으)로 변경되었습니다.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>{task} 작업의 일정이 꺼졌습니다.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>{task} 작업의 일정이 켜졌습니다.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>{task} 작업이 제거되었습니다.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>파일의 일부만 전송되었습니다.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>지원되지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>{path}의 액세스 제어 목록을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>{path}의 특성을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>원격 폴더 권한이 부족합니다.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>백업 저장소가 이동되었습니다.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>rsync 명령을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>백업 작업이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>복원 작업이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>서버 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>서버에서 백업 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>서버가 이 IP 주소를 거부했습니다.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>서버 장치 또는 리소스가 사용 중입니다.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>서버가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>서버에 경로가 이미 있습니다.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>서버가 잘못된 옵션을 받았습니다.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>서버 경로가 폴더입니다.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>서버에 대한 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>서버 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>서버 경로가 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>서버 경로를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>서버가 오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>서버가 사용 중입니다.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>특성을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>지원되지 않는 공유 폴더 유형입니다.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>공유 폴더가 마운트되지 않았습니다.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>SSH 키를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>보안 연결이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>인증서를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>시스템 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>작업을 실행하지 못했습니다.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>작업 이름이 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>연결 테스트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>처리 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>오류가 너무 많이 발생했습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>서비스에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>알 수 없는 모듈입니다.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>업그레이드하는 중...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>섀도 복사본 서비스가 잘못된 상태입니다.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>섀도 복사본 저장 공간이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>섀도 복사본을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>섀도 복사본 서비스에서 이 작업을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>가상 머신 버전이 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>알 수 없는 내부 오류가 발생했습니다. Velmarin 기술 지원에 문의하십시오.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>작업 대기열이 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>마운트 폴더 {path}이(가) 이미 있습니다.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>{path} 경로가 백업되었습니다.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>{path}의 특성을 백업하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>{path}을(를) 백업하지 못했습니다.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>{path} 경로가 다운로드되었습니다.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>복원 경로 {path}이(가) 복원되었습니다.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>{path}의 특성을 복원하지 못했습니다.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>{path} 복원이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>복원 경로 {path}을(를) 생성하지 못했습니다.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>{path} 경로를 덮어썼습니다(경로가 이미 있음).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>{path} 경로를 건너뛰었습니다(경로가 이미 있음).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>장치 정보를 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>내부 오류로 인해 작업을 생성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>작업을 생성하지 못했습니다. 백업 대상의 할당량에 도달했습니다.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>작업을 생성하지 못했습니다. 백업 대상의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>작업을 생성하지 못했습니다. {share_name} 공유 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>작업을 생성하지 못했습니다. 폴더에 이미 백업 데이터가 있습니다.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>{device_name} 장치에서 데이터베이스 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>{device_name} 장치를 업그레이드하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>스냅샷을 읽지 못했습니다. 트랙 오류가 없는지 장치의 디스크를 확인하십시오. (오류 코드: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>{path} 파일을 생성하지 못했습니다. (오류 코드: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>{path}의 오프셋 {offset}에 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>{path} 복원을 다시 시도하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>{path} 파일을 쓰지 못했습니다. (오류 코드: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>{volume_name}의 스냅샷을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>{volume_name}의 스냅샷을 생성했습니다.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>{volume_name}의 스냅샷을 생성하지 못했습니다. (오류 코드: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>{volume_name}의 스냅샷 세트를 생성했습니다.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>{volume_name}의 스냅샷 세트를 생성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>{volume_name}의 스냅샷 세트 생성을 시작합니다.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>{volume_name}의 스냅샷 생성을 시작합니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>이벤트에 의해 {task} 백업 작업이 트리거되었습니다.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>장치 정보를 업로드했습니다.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>장치 정보를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>장치 정보 업로드를 시작합니다.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>{volume_name}의 볼륨 내용을 읽고 업로드했습니다.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>{volume_name}의 볼륨 내용을 읽고 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>{volume_name}의 볼륨 내용 읽기 및 업로드를 시작합니다.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>백업 이미지를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>백업 대상의 데이터가 손상되었습니다. 대상에서 작업을 수동으로 제거하십시오.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>백업 대상에 있는 {path}의 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>백업 대상의 파일에 액세스하는 동안 예기치 않은 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>대상 공유 폴더 아래의 일부 하위 폴더 또는 파일에 액세스할 권한이 부족합니다.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>백업 서버의 시스템 볼륨 할당량에 도달했습니다.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>백업 서버의 시스템 볼륨에 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>백업 대상의 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>백업 대상 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>백업 대상 폴더 {path}이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>백업 대상의 버전 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>백업 대상이 읽기 전용 파일 시스템에 있습니다.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>백업 대상이 없습니다.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>가상 디스크 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>가상 디스크 작업을 다시 시도하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>다시 연동하지 못했습니다. 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>다시 연동하지 못했습니다. 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>다시 연동하지 못했습니다. 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>{share_name} 백업 대상을 다시 연동하지 못했습니다.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>{share_name} 백업 대상이 다시 연동되었습니다.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>{server} 서버가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>{server} 서버를 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>{server} 서버 제거를 시작합니다.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>{task} 작업에서 {vm} 가상 머신을 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>{task} 작업에서 {vm} 가상 머신이 제거되었습니다.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>{task} 작업에서 {vm} 가상 머신 제거를 시작합니다.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>{task} 복원 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>{task} 복원 작업이 다른 작업과 충돌합니다.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>{task} 복원 작업이 실패했습니다.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>{task} 복원 작업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>{task} 복원 작업이 부분적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>{task} 복원 작업이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>{task} 복원 작업을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>{task} 복원 작업의 버전을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>{task} 복원 작업이 완료되었지만 경고가 있습니다.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>버전을 삭제하지 못했습니다. 해당 버전을 삭제하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>버전을 삭제하지 못했습니다. 해당 버전을 복원하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>버전을 삭제하지 못했습니다. 허용되지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>알 수 없는 오류로 인해 버전을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>{share_name} 공유 폴더가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>{share_name} 공유 폴더의 경로가 변경되었습니다.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>{share_name} 공유 폴더의 이름이 {new_share_name}(으)로 변경되었습니다.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>스토리지가 사용 중입니다.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>{share_name} 스토리지가 생성되었습니다.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>{share_name} 스토리지가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>{task} 작업의 다른 백업이 실행 중입니다.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>{task} 백업 작업이 다른 작업과 충돌합니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>{task} 백업 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>{task} 작업의 캐시 데이터 업로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>장치가 오프라인 상태이므로 {task} 백업 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>{task} 백업 작업이 생성되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>{task} 작업의 중복 제거가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>{task} 작업의 중복 제거에 실패했습니다.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>{task} 작업의 중복 제거가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>{task} 작업의 중복 제거가 부분적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>{task} 작업의 중복 제거가 시작되었습니다.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>{task} 작업을 삭제하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>{task} 작업의 백업 데이터를 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>{task} 백업 작업이 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>{task} 작업의 설정을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>{task} 백업 작업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>{task} 작업은 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>{task} 작업은 복사 중이므로 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>{task} 백업 작업이 부분적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>{task} 백업 작업이 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>백업 시간대에 의해 {task} 백업 작업이 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>{task} 백업 작업이 제거되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>{task} 백업 작업이 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>{task} 백업 작업이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>이벤트에 의해 {task} 백업 작업이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>{task} 작업의 백업 대상을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>{task} 작업의 백업 대상이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>{task} 작업의 백업 대상 삭제를 시작합니다.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>{task} 작업의 검증이 실행 중입니다.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>{task} 작업의 버전을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>{task} 작업의 버전이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>{task} 작업의 버전 삭제를 시작합니다.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>{task} 작업이 이전 버전으로 롤백되었습니다.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>{task} 작업의 이전 버전이 순환되었습니다.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>{task} 백업 작업이 완료되었지만 경고가 있습니다.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>{template} 템플릿이 생성되었습니다.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>{template} 템플릿이 변경되었습니다.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>{template} 템플릿의 이름이 {new_template}(으)로 변경되었습니다.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>{template} 템플릿이 제거되었습니다.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>알 수 없는 내부 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>가상 디스크 라이브러리에서 압축을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>가상 디스크 라이브러리에서 암호화를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>{task} 작업의 비디오 코덱을 활성화하지 못했습니다.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>{task} 작업의 백업 검증이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>{device_name} 장치의 스크린샷을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>{task} 작업의 라이브 비디오를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>{task} 작업에서는 백업 검증이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>{task} 작업의 백업 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>{device_name} 장치의 백업 파일 가용성을 테스트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>{task} 작업의 백업 검증이 부분적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>{device_name} 장치의 스크린샷이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>{task} 작업의 백업 검증이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>{task} 작업의 백업 검증이 완료되었습니다.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Pemberlin에 클러스터가 없습니다. 먼저 클러스터를 생성한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin에 {task} 작업과 이름이 같은 볼륨이 없습니다.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin을 업그레이드해야 합니다.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>{server}에 대한 인증에 실패했습니다.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>{vm} 가상 머신의 백업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>{vm} 가상 머신의 데이터 저장소에 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 {disk} 디스크를 백업하는 중입니다.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>{vm} 가상 머신의 백업에 실패했습니다.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>{vm} 가상 머신의 백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 설정을 백업하는 중입니다.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>{vm} 가상 머신의 백업이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>{vm} 가상 머신의 검증이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>{vm} 가상 머신의 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>{vm} 가상 머신의 검증이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>{vm} 가상 머신의 검증이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에 대해 변경 블록 추적이 활성화되었습니다.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에 대해 변경 블록 추적을 활성화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>{server}에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>{vm} 가상 머신의 전체 백업이 수행됩니다.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>{vm} 가상 머신을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서 스냅샷 후 스크립트를 실행하는 중입니다.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서 스냅샷 후 스크립트가 실패했습니다.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>{vm} 가상 머신에서 스냅샷 후 스크립트가 실패했습니다. 이 실패는 무시됩니다.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서 스냅샷 전 스크립트를 실행하는 중입니다.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서 스냅샷 전 스크립트가 실패했습니다.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>{vm} 가상 머신에서 스냅샷 전 스크립트가 실패했습니다. 이 실패는 무시됩니다.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서 스크립트가 실패했습니다.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>{vm} 가상 머신의 스크립트가 결과를 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>게스트 도구가 없으면 {vm} 가상 머신에서 스크립트를 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서는 스크립트가 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에서 스크립트 경로를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에 스크립트를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>{server}의 인증서 지문이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>{task} 마이그레이션 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>{task} 마이그레이션 작업이 실패했습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>{task} 마이그레이션 작업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>{task} 마이그레이션 작업이 부분적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>{task} 마이그레이션 작업이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>여러 가상 머신에 대해 {task} 마이그레이션 작업이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>{vm} 가상 머신의 마이그레이션이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>{vm} 가상 머신의 마이그레이션에 실패했습니다.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>{vm} 가상 머신의 마이그레이션이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>{vm} 가상 머신의 마이그레이션이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>{task} 마이그레이션 작업이 완료되었지만 경고가 있습니다.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>{server} vSphere 호스트가 제거되었습니다.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>{vm} 가상 머신의 복원이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>{vm} 가상 머신의 디스크 생성 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>{vm} 가상 머신 복원용 공유 폴더를 생성하는 중입니다.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 {disk} 디스크를 복원하는 중입니다.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>{vm} 가상 머신의 복원에 실패했습니다.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 파일을 전송하는 중입니다.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>{vm} 가상 머신의 복원이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>{vm} 가상 머신의 게스트에 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 레코드를 불러오는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 공유 폴더를 마운트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 파일 공유 서비스가 실패했습니다.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>{vm} 가상 머신의 운영 체제가 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 설정을 복원하는 중입니다.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>{vm} 가상 머신의 복원이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>{vm} 가상 머신의 복원이 마이그레이션 중지를 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 데이터 저장소를 생성하는 중입니다.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 폴더를 생성하는 중입니다.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 전원을 켜는 중입니다.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>{vm} 가상 머신을 등록하는 중입니다.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>충돌하는 {vm} 가상 머신을 제거하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>{server}에 요청을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>{vm} 가상 머신의 지원되지 않는 디스크를 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>{vm} 가상 머신의 지원되지 않는 디스크를 건너뜁니다.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>{vm} 가상 머신의 지원되지 않는 {disk} 디스크를 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>{vm} 가상 머신의 지원되지 않는 {disk} 디스크를 건너뜁니다.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>{vm} 가상 머신의 스냅샷이 제거되었습니다.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 스냅샷을 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>{vm} 가상 머신의 스냅샷이 생성되었습니다.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 스냅샷을 생성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>{vm} 가상 머신의 전송 속도: {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>SSH를 통해 {server}에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>가상 머신용 {task} 작업이 생성되었습니다.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>가상 머신용 {task} 작업이 부분적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>가상 머신용 {task} 작업이 제거되었습니다.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>{vm} 가상 머신의 전송이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 전송 모드로 {mode}이(가) 선택되었습니다.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 전송 모드를 선택하지 못했습니다.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>{vm} 가상 머신의 전송이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>{vm} 가상 머신의 전송을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin에서 오류를 반환했습니다.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Pemberlin에서 가상 머신의 전원을 끄지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Pemberlin에서 가상 머신의 전원을 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>선택한 Pemberlin 호스트에서 가상 머신의 전원을 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>{vm} 가상 머신에 게스트 도구가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>백업 보존 사용</translation>
    </message>
    <message>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>일별 최신 버전 보존 기간:</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>일, 주, 월, 연 단위로 버전 보존</translation>
    </message>
    <message>
        <source>months</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>월별 최신 버전 보존 기간:</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>둘 이상의 규칙에 해당하는 버전은 한 번만 보존됩니다.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>주별 최신 버전 보존 기간:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>년</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>연도별 최신 버전 보존 기간:</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>모든 버전 보존 기간:</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>아래 규칙에 따라 버전 보존</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>보존 정책 적용</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>모든 버전 보존</translation>
    </message>
</context>
</TS>
