<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>接続を再試行</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>接続を編集</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>バックアップ状態を表示</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>このアプリケーションは既に別のユーザーによって開かれています。</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>復元ポータル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>バックアップの種類を変更</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>Harbrix エージェントは、このデバイスをバックアップ サーバーにバックアップします。</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>サーバー アドレス</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>サーバー アドレス:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>バックアップ先</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>バックアップ元の種類</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>ベアメタル バックアップ</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>カスタム ボリューム %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>システム ボリュームのバックアップ</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>システム ボリューム</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>バックアップの種類</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>物理サーバー</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>ログアウトすると、このデバイスからの接続は切断されます。続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>このアプリケーションを閉じても、warden サービスは停止しません。 </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>続行するには、管理者のユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>続行するには、アカウントでログインしてください</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>前回のバックアップ日時:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>次回のバックアップ日時:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>バックアップ スケジュールなし</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>先に Orla にログインして、2 段階認証を設定してください。</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>6 桁の確認コードを入力してください</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>復元権限を持つグループ </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>復元権限を持つユーザー</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>最近のアクティビティ</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>保持ポリシー</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>サーバー情報</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップ中...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>エラー </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>一部完了</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>復元中... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>スナップショットを作成中...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>warden サービスのアップグレードに失敗しました。Velmarin テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>warden データベースをアップグレードしています。アップグレード後にエージェントを自動的に起動する場合は、このウィンドウを開いたままにしてください。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>サーバーに接続しています... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断しています...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>ここでバックアップ サーバーに接続します</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Velmarin Harbrix エージェント ウィザードへようこそ</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>確定するとバックアップ タスクが作成されます</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>バックアップの種類の編集</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>サーバー情報を取得できません。Velmarin テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>別のサーバーへの接続は許可されていません。別のサーバーに変更するには、ログアウトしてから続行してください。</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>インターネット エラーです。インターネット接続を確認してください。問題が解決しない場合は、管理者にサーバーのインターネット接続状態の確認を依頼してください。</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>タスクを作成できませんでした。バックアップ先が暗号化されているか、Btrfs ボリューム上にない可能性があります。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>予期しないエラーのため、タスクを作成できません。Velmarin テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>タスクを作成できませんでした。バックアップ先が存在しません。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>現在のデバイスはサーバーから削除されました。詳しくは管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>バックアップ サーバーの変更は許可されていません。</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>サーバーのディスクがいっぱいです。この問題を解決するには、管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>接続を編集できませんでした。</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>このサービスを使用する権限がありません。(理由:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>入力された確認コードが正しくありません。正しい情報を入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>許可されていない IP アドレスです。</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>この IP アドレスには接続が許可されていません。有効な IP アドレスを入力してください。</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>一定期間内のログイン失敗回数が上限に達したため、この IP アドレスはブロックされました。システム管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>バックアップ先のクォータに達しました。</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>バックアップ先の空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>サービスを正常に起動できません。デバイスを再起動して、もう一度お試しください。問題が解決しない場合は、Velmarin テクニカル サポートにお問い合わせください。 </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>容量のクォータを使い切りました。追加の容量については管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>ドメインまたは LDAP サーバーに接続できません。ドメインまたは LDAP サーバーが起動していることを確認してください。</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>ドメインまたは LDAP サーバーが停止しています。</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>フォルダーに既にバックアップ データが含まれているため、タスクを作成できません。先にフォルダーを再リンクしてください。</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>不明なエラーです。Velmarin テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>お使いのアカウントは無効になっています。</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>お使いのアカウントは無効になっています。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>ログイン権限が必要です。 </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>ユーザーが見つかりません。</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>入力されたユーザー名は変更されています。最新のユーザー名については管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>入力されたユーザー名またはパスワードが正しくありません。正しい情報を入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>サーバー上の現在のパッケージ バージョンは古いバージョンです。サーバー上のパッケージを更新するか、Velmarin テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>現在のエージェントのバージョンは古いバージョンです。エージェントを更新してください。</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>アカウント %2 でサーバー %1 に接続しました。</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>エージェントを更新できませんでした。</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 は実行中です。</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>プロキシ認証を有効にする</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>サーバー IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシの設定</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>接続の編集</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>サーバー {server} が追加されました。</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>vSphere ホスト {server} が追加されました。</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>デバイス {device_name} の転送速度: {speed}。</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>タスク {task} の重複排除速度: {speed}。</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>テンプレート {template} がデバイス {device_name} に適用されました。</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>デバイス {device_name} が接続されました。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>デバイス {device_name} の重複排除がキャンセルされました。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>デバイス {device_name} の重複排除に失敗しました。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>デバイス {device_name} の重複排除が開始されました。</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>デバイス {device_name} の重複排除が完了しました。</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>デバイス {device_name} の仮想マシンがエクスポートされました。</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>デバイス {device_name} がログアウトしました。</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>デバイス {device_name} が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>デバイス {device_name} はオフラインです。</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>デバイス {device_name} が Pemberlin で開かれました。</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>PC {device_name} はオフラインです。</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>デバイス {device_name} が削除されました。</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>別のバックアップ タスクが実行中です。</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>別の復元タスクが実行中です。</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>SSH キーによる認証に失敗しました。</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>接続が中断されました。</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>接続が拒否されました。</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>ホスト名を解決できませんでした。</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>データベース エラーが発生しました。</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>バックアップ リポジトリが見つかりません。</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>アップグレードに失敗しました。</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>クォータが不足しています。</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>ファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>アクセス制御リストを設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>ファイル属性を設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>フォルダーの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>このファイルの種類はサポートされていません。</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>フォルダーが無効です。</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>フォルダーへのアクセス権限がありません。</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>フォルダーのアクセス許可が不足しています。</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>このフォルダーの種類はサポートされていません。</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>フォルダーは使用中です。</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>SSH キーが無効です。</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>SSH キーが無効か、パスフレーズが指定されていません。</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>入出力エラーが発生しました。</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>インターネット エラーが発生しました。</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>操作が中断されました。</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>値が無効です。</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>アカウントが無効です。</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>ボリュームが無効です。</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>モジュールの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>ローカルのバックアップ フォルダーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>ローカル パスは既に存在します。</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>ローカル パスはフォルダーです。</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>ローカル パスへのアクセス権限がありません。</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>ローカルの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>ローカル パスはフォルダーではありません。</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>ローカル パスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>ホストへのルートがありません。</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>利用可能なバージョンがありません。</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>SSH キーが選択されていません。</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>アクセス制御リストはサポートされていません。</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>拡張属性はサポートされていません。</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>タスク {task} が作成されました。</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>タスク {task} のバックアップ フォルダーが変更されました。</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>タスク {task} の帯域幅の設定が変更されました。</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>タスク {task} の名前が {new_task} に変更されました。</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>タスク {task} のスケジュールがオフになりました。</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>タスク {task} のスケジュールがオンになりました。</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>タスク {task} が削除されました。</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>ファイルの一部のみが転送されました。</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>この操作はサポートされていません。</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>{path} のアクセス制御リストを設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>{path} の属性を設定できませんでした。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>リモート フォルダーのアクセス許可が不足しています。</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>バックアップ リポジトリが移動されました。</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>rsync コマンドが見つかりませんでした。</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>バックアップ タスクは既に実行中です。</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>復元タスクは既に実行中です。</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>サーバー エラーが発生しました。</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>サーバー上のバックアップ フォルダーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>サーバーがこの IP アドレスを拒否しました。</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>サーバーのデバイスまたはリソースがビジー状態です。</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>サーバーは無効になっています。</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>このパスはサーバー上に既に存在します。</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>サーバーが無効なオプションを受信しました。</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>サーバー パスはフォルダーです。</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>サーバー上の権限がありません。</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>サーバーの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>サーバー パスはフォルダーではありません。</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>サーバー パスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>サーバーはオフラインです。</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>サーバーは使用中です。</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>属性を設定できませんでした。</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>この共有フォルダーの種類はサポートされていません。</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>共有フォルダーがマウントされていません。</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>SSH キーをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>セキュリティで保護された接続が拒否されました。</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>システム エラーが発生しました。</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>タスクを実行できませんでした。</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>このタスク名は既に使用されています。</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>接続テストに失敗しました。</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>操作がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>エラーが多すぎます。</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>サービスに接続できません。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>不明なモジュールです。</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>アップグレードしています...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>シャドウ コピー サービスが異常な状態です。</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>シャドウ コピーの記憶域がいっぱいです。</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>シャドウ コピーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>シャドウ コピー サービスはこの操作をサポートしていません。</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>仮想マシンのバージョンに互換性がありません。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>不明な内部エラーが発生しました。Velmarin テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>ジョブ キューが実行されていません。</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>マウント フォルダー {path} は既に存在します。</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>パス {path} がバックアップされました。</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>{path} の属性をバックアップできませんでした。</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>{path} をバックアップできませんでした。</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>パス {path} がダウンロードされました。</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>復元パス {path} が復元されました。</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>{path} の属性を復元できませんでした。</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>{path} の復元がキャンセルされました。</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>復元パス {path} を作成できませんでした。</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>パス {path} は上書きされました (パスは既に存在します)。</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>パス {path} はスキップされました (パスは既に存在します)。</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>デバイス情報を取得しています。</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>内部エラーのため、タスクを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>タスクを作成できませんでした: バックアップ先のクォータに達しました。</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>タスクを作成できませんでした: バックアップ先の空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>タスクを作成できませんでした: 共有フォルダー {share_name} が存在しません。</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>タスクを作成できませんでした: フォルダーに既にバックアップ データが含まれています。</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>デバイス {device_name} でデータベース エラーが発生しました。</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>デバイス {device_name} をアップグレードしています。</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>スナップショットを読み取れませんでした。トラック エラーがないか、デバイスのディスクを確認してください。(エラー コード: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>ファイル {path} を作成できませんでした。(エラー コード: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>{path} のオフセット {offset} のデータが欠落しています。</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>{path} の復元を再試行しています。</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>ファイル {path} を書き込めませんでした。(エラー コード: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>{volume_name} のスナップショットが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>{volume_name} のスナップショットが正常に作成されました。</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>{volume_name} のスナップショットを作成できませんでした。(エラー コード: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>{volume_name} のスナップショット セットが正常に作成されました。</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>{volume_name} のスナップショット セットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>{volume_name} のスナップショット セットの作成を開始しています。</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>{volume_name} のスナップショットの作成を開始しています。</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>バックアップ タスク {task} がイベントによってトリガーされました。</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>デバイス情報が正常にアップロードされました。</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>デバイス情報をアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>デバイス情報のアップロードを開始しています。</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>{volume_name} のボリュームの内容が正常に読み取られ、アップロードされました。</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>{volume_name} のボリュームの内容を読み取ってアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>{volume_name} のボリュームの内容の読み取りとアップロードを開始しています。</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>バックアップ イメージを開けませんでした。</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>バックアップ先のデータが破損しています。バックアップ先からタスクを手動で削除してください。</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>バックアップ先の {path} のデータが破損しています。</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>バックアップ先のファイルへのアクセス中に予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>バックアップ先の共有フォルダー内の一部のサブフォルダーまたはファイルへのアクセス権限が不足しています。</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>バックアップ サーバーのシステム ボリュームのクォータに達しました。</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>バックアップ サーバーのシステム ボリュームの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>バックアップ先のデータベースが見つかりません。</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>バックアップ先フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>バックアップ先フォルダー {path} が見つかりません。</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>バックアップ先のバージョン フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>バックアップ先は読み取り専用のファイル システム上にあります。</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>バックアップ先が見つかりません。</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>仮想ディスク エラーが発生しました。</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>仮想ディスクの操作を再試行しています。</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>再リンクできませんでした: データが破損しています。</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>再リンクできませんでした: 空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>再リンクできませんでした: アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>バックアップ先 {share_name} を再リンクできませんでした。</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>バックアップ先 {share_name} が再リンクされました。</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>サーバー {server} が削除されました。</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>サーバー {server} を削除できませんでした。</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>サーバー {server} の削除を開始しています。</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>仮想マシン {vm} をタスク {task} から削除できませんでした。</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>仮想マシン {vm} がタスク {task} から削除されました。</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>仮想マシン {vm} のタスク {task} からの削除を開始しています。</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>復元タスク {task} がキャンセルされました。</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>復元タスク {task} が別のタスクと競合しています。</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>復元タスク {task} が失敗しました。</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>復元タスク {task} が完了しました。</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>復元タスク {task} が一部完了しました。</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>復元タスク {task} が開始されました。</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>復元タスク {task} が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>復元タスク {task} のバージョンが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>復元タスク {task} が完了しましたが、警告があります。</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>バージョンを削除できませんでした: このバージョンは削除中です。</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>バージョンを削除できませんでした: このバージョンは復元中です。</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>バージョンを削除できませんでした: この操作は許可されていません。</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>不明なエラーのため、バージョンを削除できませんでした。</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>共有フォルダー {share_name} が削除されました。</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>共有フォルダー {share_name} のパスが変更されました。</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>共有フォルダー {share_name} の名前が {new_share_name} に変更されました。</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>データが破損しています。</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>ストレージがビジー状態です。</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>ストレージ {share_name} が作成されました。</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>ストレージ {share_name} が削除されました。</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>タスク {task} の別のバックアップが実行中です。</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>バックアップ タスク {task} が別のタスクと競合しています。</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>バックアップ タスク {task} がキャンセルされました。</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>タスク {task} のキャッシュ データのアップロードがキャンセルされました。</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>デバイスがオフラインのため、バックアップ タスク {task} がキャンセルされました。</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>バックアップ タスク {task} が作成されました。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>タスク {task} の重複排除がキャンセルされました。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>タスク {task} の重複排除に失敗しました。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>タスク {task} の重複排除が完了しました。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>タスク {task} の重複排除が一部完了しました。</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>タスク {task} の重複排除が開始されました。</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>タスク {task} は削除中です。</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>タスク {task} のバックアップ データを削除できませんでした。</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>バックアップ タスク {task} が失敗しました。</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>タスク {task} の設定をエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>バックアップ タスク {task} が完了しました。</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>タスク {task} の実行は許可されていません。</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>タスク {task} はコピー中のため、実行は許可されていません。</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>バックアップ タスク {task} が一部完了しました。</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>バックアップ タスク {task} が一時停止されました。</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>バックアップ タスク {task} がバックアップ ウィンドウによって一時停止されました。</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>バックアップ タスク {task} が削除されました。</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>バックアップ タスク {task} が再開されました。</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>バックアップ タスク {task} が開始されました。</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>バックアップ タスク {task} がイベントによって開始されました。</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>タスク {task} のバックアップ先を削除できませんでした。</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>タスク {task} のバックアップ先が削除されました。</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>タスク {task} のバックアップ先の削除を開始しています。</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>タスク {task} の検証が実行中です。</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>タスク {task} のバージョンを削除できませんでした。</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>タスク {task} のバージョンが削除されました。</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>タスク {task} のバージョンの削除を開始しています。</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>タスク {task} が以前のバージョンにロールバックされました。</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>タスク {task} の古いバージョンがローテーションされました。</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>バックアップ タスク {task} が完了しましたが、警告があります。</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>テンプレート {template} が作成されました。</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>テンプレート {template} が変更されました。</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>テンプレート {template} の名前が {new_template} に変更されました。</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>テンプレート {template} が削除されました。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>不明な内部エラーが発生しました。</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>仮想ディスク ライブラリは圧縮をサポートしていません。</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>仮想ディスク ライブラリは暗号化をサポートしていません。</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>タスク {task} のビデオ コーデックを有効化できませんでした。</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>タスク {task} のバックアップ検証がキャンセルされました。</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>デバイス {device_name} のスクリーンショットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>タスク {task} のライブ ビデオを作成できませんでした。</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>タスク {task} ではバックアップ検証はサポートされていません。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>タスク {task} のバックアップ検証に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>デバイス {device_name} のバックアップ ファイルの可用性をテストできませんでした。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>タスク {task} のバックアップ検証が一部完了しました。</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>デバイス {device_name} のスクリーンショットが完了しました。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>タスク {task} のバックアップ検証が開始されました。</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>タスク {task} のバックアップ検証が完了しました。</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Pemberlin にクラスターが存在しません。先にクラスターを作成してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin に、タスク {task} と同じ名前のボリュームがありません。</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin がインストールされていません。</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin のアップグレードが必要です。</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>{server} への認証に失敗しました。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>仮想マシン {vm} のバックアップがキャンセルされました。</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>仮想マシン {vm} のデータストアの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のディスク {disk} をバックアップしています。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>仮想マシン {vm} のバックアップに失敗しました。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>仮想マシン {vm} のバックアップが完了しました。</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の設定をバックアップしています。</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>仮想マシン {vm} のバックアップが開始されました。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>仮想マシン {vm} の検証がキャンセルされました。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>仮想マシン {vm} の検証に失敗しました。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>仮想マシン {vm} の検証が完了しました。</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>仮想マシン {vm} の検証が開始されました。</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の変更ブロック追跡が有効になりました。</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の変更ブロック追跡を有効にできませんでした。</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>{server} に接続できませんでした。</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>仮想マシン {vm} のフル バックアップが作成されます。</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>仮想マシン {vm} が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} でスナップショット後スクリプトを実行しています。</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} でスナップショット後スクリプトが失敗しました。</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>仮想マシン {vm} でスナップショット後スクリプトが失敗しました。この失敗は無視されます。</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} でスナップショット前スクリプトを実行しています。</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} でスナップショット前スクリプトが失敗しました。</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>仮想マシン {vm} でスナップショット前スクリプトが失敗しました。この失敗は無視されます。</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} でスクリプトが失敗しました。</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>仮想マシン {vm} のスクリプトから結果が返されませんでした。</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>ゲスト ツールがないため、仮想マシン {vm} でスクリプトを実行できません。</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} ではスクリプトは許可されていません。</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} でスクリプト パスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>スクリプトを仮想マシン {vm} にアップロードできませんでした。</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>{server} の証明書の拇印が一致しません。</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>移行タスク {task} がキャンセルされました。</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>移行タスク {task} が失敗しました。</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>移行タスク {task} が完了しました。</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>移行タスク {task} が一部完了しました。</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>移行タスク {task} が開始されました。</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>複数の仮想マシンに対して移行タスク {task} が開始されました。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>仮想マシン {vm} の移行がキャンセルされました。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>仮想マシン {vm} の移行に失敗しました。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>仮想マシン {vm} の移行が完了しました。</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>仮想マシン {vm} の移行が開始されました。</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>移行タスク {task} が完了しましたが、警告があります。</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>vSphere ホスト {server} が削除されました。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>仮想マシン {vm} の復元がキャンセルされました。</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>仮想マシン {vm} のディスクの作成がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>仮想マシン {vm} を復元するための共有フォルダーを作成しています。</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のディスク {disk} を復元しています。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>仮想マシン {vm} の復元に失敗しました。</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のファイルを転送しています。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>仮想マシン {vm} の復元が完了しました。</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>仮想マシン {vm} のゲストの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のレコードを読み込んでいます。</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の共有フォルダーをマウントできませんでした。</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のファイル共有サービスが失敗しました。</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>仮想マシン {vm} のオペレーティング システムはサポートされていません。</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の設定を復元しています。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>仮想マシン {vm} の復元が開始されました。</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>仮想マシン {vm} の復元は、移行の停止を待機しています。</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のデータストアを作成しています。</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のフォルダーを作成しています。</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の電源をオンにしています。</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>仮想マシン {vm} を登録しています。</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>競合している仮想マシン {vm} を削除しています。</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>{server} に要求を送信できませんでした。</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>仮想マシン {vm} のサポートされていないディスクはスキップされました。</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>仮想マシン {vm} のサポートされていないディスクはスキップされます。</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>仮想マシン {vm} のサポートされていないディスク {disk} はスキップされました。</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>仮想マシン {vm} のサポートされていないディスク {disk} はスキップされます。</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>仮想マシン {vm} のスナップショットが削除されました。</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のスナップショットを削除できませんでした。</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>仮想マシン {vm} のスナップショットが作成されました。</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} のスナップショットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>仮想マシン {vm} の転送速度: {speed}。</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>SSH で {server} に接続できませんでした。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>仮想マシンのタスク {task} が作成されました。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>仮想マシンのタスク {task} が一部完了しました。</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>仮想マシンのタスク {task} が削除されました。</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>仮想マシン {vm} の転送が完了しました。</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の転送モードとして {mode} が選択されました。</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の転送モードを選択できませんでした。</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>仮想マシン {vm} の転送が開始されました。</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>仮想マシン {vm} の転送を開始できませんでした。</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin がエラーを返しました。</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Pemberlin 上の仮想マシンの電源をオフにできませんでした。</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Pemberlin 上の仮想マシンの電源をオンにできませんでした。</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>選択した Pemberlin ホスト上の仮想マシンの電源をオンにできませんでした。</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>仮想マシン {vm} にゲスト ツールがインストールされていません。</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>バックアップの保持を有効にする</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日間</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>各日の最新バージョンを保持する期間:</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>日、週、月、年ごとにバージョンを保持</translation>
    </message>
    <message>
        <source>months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>各月の最新バージョンを保持する期間:</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>複数のルールに該当するバージョンは 1 つだけ保持されます。</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週間</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>各週の最新バージョンを保持する期間:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年間</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>各年の最新バージョンを保持する期間:</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>すべてのバージョンを保持する期間:</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>以下のルールに従ってバージョンを保持</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>保持ポリシーを適用</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>すべてのバージョンを保持</translation>
    </message>
</context>
</TS>
