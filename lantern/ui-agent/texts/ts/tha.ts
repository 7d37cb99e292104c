<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>ลองเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>แก้ไขการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>ดูสถานะการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>แอปพลิเคชันนี้ถูกเปิดโดยผู้ใช้อื่นอยู่แล้ว</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>พอร์ทัลการกู้คืน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>เปลี่ยนประเภทการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>เอเจนต์ Harbrix จะสำรองข้อมูลของอุปกรณ์นี้ไปยังเซิร์ฟเวอร์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>ที่อยู่เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>ปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>ประเภทแหล่งที่มาของการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>การสำรองข้อมูลแบบ Bare-metal</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>ไดรฟ์ข้อมูลที่กำหนดเอง %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>การสำรองข้อมูลไดรฟ์ข้อมูลระบบ</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>ไดรฟ์ข้อมูลระบบ</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>ประเภทการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>เซิร์ฟเวอร์จริง</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>เมื่อออกจากระบบแล้ว การเชื่อมต่อจากอุปกรณ์นี้จะถูกตัด คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>การปิดแอปพลิเคชันนี้จะไม่หยุดบริการ warden </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>โปรดป้อนชื่อผู้ใช้และรหัสผ่านของผู้ดูแลระบบเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>เข้าสู่ระบบด้วยบัญชีของคุณเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>เวลาสำรองข้อมูลล่าสุด:</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>เวลาสำรองข้อมูลครั้งถัดไป:</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>ไม่มีกำหนดการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>โปรดเข้าสู่ระบบ Orla และตั้งค่าการยืนยันแบบ 2 ขั้นตอนก่อน</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>ป้อนรหัสยืนยัน 6 หลัก</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>กลุ่มที่มีสิทธิ์กู้คืน </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>ผู้ใช้ที่มีสิทธิ์กู้คืน</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังประมวลผล...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>กิจกรรมล่าสุด</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>นโยบายการเก็บรักษา</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>ข้อมูลเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>กำลังสำรองข้อมูล...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>ข้อผิดพลาด </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>เสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>กำลังกู้คืน... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>กำลังสร้างสแนปช็อต...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>เทมเพลต</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>ไม่สามารถอัปเกรดบริการ warden ได้ โปรดติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin เพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>กำลังอัปเกรดฐานข้อมูลของบริการ warden โปรดเปิดหน้าต่างนี้ค้างไว้ หากคุณต้องการให้เอเจนต์เริ่มทำงานโดยอัตโนมัติหลังการอัปเกรด</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>กำลังเชื่อมต่อกับเซิร์ฟเวอร์... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>กำลังยกเลิกการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>เชื่อมต่อกับเซิร์ฟเวอร์สำรองข้อมูลที่นี่</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>ยินดีต้อนรับสู่ตัวช่วยสร้างของเอเจนต์ Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>งานสำรองข้อมูลของคุณจะถูกสร้างขึ้นเมื่อคุณยืนยัน</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>แก้ไขประเภทการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>การรับรองความถูกต้องล้มเหลว</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>ไม่สามารถดึงข้อมูลเซิร์ฟเวอร์ได้ โปรดติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>ไม่อนุญาตให้เชื่อมต่อกับเซิร์ฟเวอร์อื่น หากต้องการเปลี่ยนไปใช้เซิร์ฟเวอร์อื่น โปรดออกจากระบบก่อน</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>ข้อผิดพลาดของอินเทอร์เน็ต โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตของคุณ หากยังคงมีปัญหา โปรดติดต่อผู้ดูแลระบบเพื่อตรวจสอบสถานะอินเทอร์เน็ตของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>ไม่สามารถสร้างงานได้ ปลายทางอาจถูกเข้ารหัสหรือไม่ได้อยู่ในไดรฟ์ข้อมูล Btrfs โปรดติดต่อผู้ดูแลระบบเพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>ไม่สามารถสร้างงานได้เนื่องจากเกิดข้อผิดพลาดที่ไม่คาดคิด โปรดติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>ไม่สามารถสร้างงานได้ ไม่มีปลายทางอยู่ โปรดติดต่อผู้ดูแลระบบเพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>อุปกรณ์ปัจจุบันถูกลบออกจากเซิร์ฟเวอร์แล้ว โปรดติดต่อผู้ดูแลระบบเพื่อขอความช่วยเหลือเพิ่มเติม</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>ไม่อนุญาตให้เปลี่ยนเซิร์ฟเวอร์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>ดิสก์บนเซิร์ฟเวอร์เต็ม โปรดติดต่อผู้ดูแลระบบเพื่อแก้ไขปัญหานี้</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>ไม่สามารถแก้ไขการเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>คุณไม่ได้รับอนุญาตให้ใช้บริการนี้ (สาเหตุ:%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>รหัสยืนยันที่คุณป้อนไม่ถูกต้อง โปรดตรวจสอบว่าป้อนข้อมูลถูกต้องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>ที่อยู่ IP ไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>ที่อยู่ IP นี้ไม่ได้รับอนุญาตให้เชื่อมต่อ โปรดป้อนที่อยู่ IP ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>ที่อยู่ IP นี้ถูกบล็อก เนื่องจากพยายามเข้าสู่ระบบไม่สำเร็จครบจำนวนครั้งสูงสุดที่อนุญาตภายในช่วงเวลาที่กำหนด โปรดติดต่อผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>ปลายทางการสำรองข้อมูลใช้โควต้าครบแล้ว</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>ปลายทางการสำรองข้อมูลมีพื้นที่ว่างไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>ไม่สามารถเปิดใช้งานบริการได้ตามปกติ โปรดรีบูตอุปกรณ์ของคุณแล้วลองอีกครั้ง หากยังคงมีปัญหา โปรดติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>คุณใช้โควต้าความจุครบแล้ว โปรดติดต่อผู้ดูแลระบบเพื่อขอพื้นที่เพิ่มเติม</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>ไม่สามารถเชื่อมต่อกับโดเมนหรือเซิร์ฟเวอร์ LDAP ได้ โปรดตรวจสอบว่าโดเมนหรือเซิร์ฟเวอร์ LDAP เปิดอยู่</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>โดเมนหรือเซิร์ฟเวอร์ LDAP ปิดอยู่</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>ไม่สามารถสร้างงานได้ เนื่องจากโฟลเดอร์มีข้อมูลสำรองอยู่แล้ว โปรดเชื่อมโยงโฟลเดอร์ใหม่ก่อน</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก โปรดติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>บัญชีของคุณถูกปิดใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>บัญชีของคุณถูกปิดใช้งานแล้ว โปรดติดต่อผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>ต้องมีสิทธิ์ในการเข้าสู่ระบบ </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>ไม่พบผู้ใช้</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>ชื่อผู้ใช้ที่คุณป้อนถูกเปลี่ยนแล้ว โปรดติดต่อผู้ดูแลระบบเพื่อขอข้อมูลชื่อผู้ใช้ล่าสุด</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านที่คุณป้อนไม่ถูกต้อง โปรดตรวจสอบว่าป้อนข้อมูลถูกต้องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>เวอร์ชันของแพ็กเกจบนเซิร์ฟเวอร์เก่ากว่า โปรดอัปเดตแพ็กเกจบนเซิร์ฟเวอร์ หรือติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin เพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>เวอร์ชันของเอเจนต์ปัจจุบันเก่ากว่า โปรดอัปเดตเอเจนต์</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>เชื่อมต่อกับเซิร์ฟเวอร์ %1 ผ่านบัญชี %2 แล้ว</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>ไม่สามารถอัปเดตเอเจนต์ได้</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 กำลังทำงาน</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>เปิดใช้งานการรับรองความถูกต้องของพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>ตั้งค่าด้วยตนเอง</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>ตรวจหาอัตโนมัติ</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>แก้ไขการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>เพิ่มเซิร์ฟเวอร์ {server} แล้ว</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>เพิ่มโฮสต์ vSphere {server} แล้ว</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>ความเร็วในการถ่ายโอนของอุปกรณ์ {device_name}: {speed}</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>ความเร็วในการขจัดข้อมูลซ้ำซ้อนของงาน {task}: {speed}</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>ใช้เทมเพลต {template} กับอุปกรณ์ {device_name} แล้ว</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>อุปกรณ์ {device_name} เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของอุปกรณ์ {device_name} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของอุปกรณ์ {device_name} ล้มเหลว</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของอุปกรณ์ {device_name} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของอุปกรณ์ {device_name} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>ส่งออกเครื่องเสมือนของอุปกรณ์ {device_name} แล้ว</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>อุปกรณ์ {device_name} ออกจากระบบแล้ว</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>ไม่พบอุปกรณ์ {device_name}</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>อุปกรณ์ {device_name} ออฟไลน์อยู่</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>เปิดอุปกรณ์ {device_name} ใน Pemberlin แล้ว</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>PC {device_name} ออฟไลน์อยู่</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>ลบอุปกรณ์ {device_name} แล้ว</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>มีงานสำรองข้อมูลอื่นกำลังทำงานอยู่</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>มีงานกู้คืนอื่นกำลังทำงานอยู่</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>การรับรองความถูกต้องด้วยคีย์ SSH ล้มเหลว</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>การเชื่อมต่อถูกยกเลิก</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>การเชื่อมต่อถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>ไม่สามารถแปลงชื่อโฮสต์ได้</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>เกิดข้อผิดพลาดของฐานข้อมูล</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>ไม่พบที่เก็บข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>การอัปเกรดล้มเหลว</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>โควต้าไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>ไม่สามารถอ่านไฟล์ได้</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>ไม่สามารถตั้งค่ารายการควบคุมการเข้าถึงได้</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>ไม่สามารถตั้งค่าแอตทริบิวต์ของไฟล์ได้</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>ไม่สามารถเขียนไฟล์ได้</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>ไม่สามารถแสดงรายการโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>ชื่อไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>ไม่รองรับประเภทไฟล์นี้</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>โฟลเดอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>ไม่มีสิทธิ์เข้าถึงโฟลเดอร์</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>สิทธิ์ของโฟลเดอร์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>ไม่รองรับประเภทโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>โฟลเดอร์กำลังถูกใช้งานอยู่</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>คีย์ SSH ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>คีย์ SSH ไม่ถูกต้อง หรือไม่มีวลีรหัสผ่าน</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>กำลังเริ่มต้น...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>เกิดข้อผิดพลาดในการอ่านหรือเขียนข้อมูล</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>เกิดข้อผิดพลาดของอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>การดำเนินการถูกขัดจังหวะ</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>ค่าไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>บัญชีไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>ไดรฟ์ข้อมูลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>ไม่สามารถแสดงรายการโมดูลได้</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>ไม่พบโฟลเดอร์สำรองข้อมูลในเครื่อง</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>มีพาธในเครื่องนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>พาธในเครื่องเป็นโฟลเดอร์</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>ไม่มีสิทธิ์เข้าถึงพาธในเครื่อง</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>พื้นที่ในเครื่องไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>พาธในเครื่องไม่ใช่โฟลเดอร์</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>ไม่พบพาธในเครื่อง</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>ไม่มีเส้นทางไปยังโฮสต์</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>ไม่มีเวอร์ชันที่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>ไม่ได้เลือกคีย์ SSH</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>ไม่รองรับรายการควบคุมการเข้าถึง</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>ไม่รองรับแอตทริบิวต์แบบขยาย</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>สร้างงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>เปลี่ยนโฟลเดอร์สำรองข้อมูลของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>เปลี่ยนการตั้งค่าแบนด์วิดท์ของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>เปลี่ยนชื่องาน {task} เป็น {new_task} แล้ว</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>ปิดกำหนดการของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>เปิดกำหนดการของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>ลบงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>ถ่ายโอนไฟล์ได้เพียงบางส่วน</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>ไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>ไม่สามารถตั้งค่ารายการควบคุมการเข้าถึงของ {path} ได้</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>ไม่สามารถตั้งค่าแอตทริบิวต์ของ {path} ได้</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>การเข้าถึงถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>สิทธิ์ของโฟลเดอร์ระยะไกลไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>ที่เก็บข้อมูลสำรองถูกย้ายแล้ว</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>ไม่พบคำสั่ง rsync</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>มีงานสำรองข้อมูลกำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>มีงานกู้คืนกำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>เกิดข้อผิดพลาดของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>ไม่พบโฟลเดอร์สำรองข้อมูลบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธที่อยู่ IP นี้</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>อุปกรณ์หรือทรัพยากรของเซิร์ฟเวอร์ไม่ว่าง</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>เซิร์ฟเวอร์ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>มีพาธนี้อยู่บนเซิร์ฟเวอร์แล้ว</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>เซิร์ฟเวอร์ได้รับตัวเลือกที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>พาธบนเซิร์ฟเวอร์เป็นโฟลเดอร์</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>ไม่มีสิทธิ์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>พื้นที่บนเซิร์ฟเวอร์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>พาธบนเซิร์ฟเวอร์ไม่ใช่โฟลเดอร์</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>ไม่พบพาธบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>เซิร์ฟเวอร์ออฟไลน์อยู่</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>เซิร์ฟเวอร์กำลังถูกใช้งานอยู่</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>ไม่สามารถตั้งค่าแอตทริบิวต์ได้</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>ไม่รองรับประเภทโฟลเดอร์ที่แชร์นี้</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>โฟลเดอร์ที่แชร์ไม่ได้ถูกเมานต์</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>พื้นที่ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>ไม่สามารถอัปโหลดคีย์ SSH ได้</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>การเชื่อมต่อที่ปลอดภัยถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>ไม่สามารถตรวจสอบใบรับรองได้</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>เกิดข้อผิดพลาดของระบบ</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>ไม่สามารถเรียกใช้งานได้</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>ชื่องานนี้ถูกใช้แล้ว</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>การทดสอบการเชื่อมต่อล้มเหลว</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>การดำเนินการหมดเวลา</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>เกิดข้อผิดพลาดมากเกินไป</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>ไม่สามารถเชื่อมต่อกับบริการได้</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>โมดูลที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>กำลังอัปเกรด...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>บริการสำเนาเงาอยู่ในสถานะที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>พื้นที่จัดเก็บสำเนาเงาเต็ม</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>ไม่พบสำเนาเงา</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>บริการสำเนาเงาไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>เวอร์ชันของเครื่องเสมือนเข้ากันไม่ได้</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>เกิดข้อผิดพลาดภายในที่ไม่รู้จัก โปรดติดต่อฝ่ายสนับสนุนทางเทคนิคของ Velmarin</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>คิวงานไม่ได้ทำงานอยู่</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>มีโฟลเดอร์เมานต์ {path} อยู่แล้ว</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>สำรองข้อมูลพาธ {path} แล้ว</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>ไม่สามารถสำรองข้อมูลแอตทริบิวต์ของ {path} ได้</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>ไม่สามารถสำรองข้อมูล {path} ได้</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>ดาวน์โหลดพาธ {path} แล้ว</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>กู้คืนพาธ {path} แล้ว</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>ไม่สามารถกู้คืนแอตทริบิวต์ของ {path} ได้</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>การกู้คืน {path} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>ไม่สามารถสร้างพาธการกู้คืน {path} ได้</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>เขียนทับพาธ {path} แล้ว (มีพาธอยู่แล้ว)</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>ข้ามพาธ {path} แล้ว (มีพาธอยู่แล้ว)</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>กำลังดึงข้อมูลอุปกรณ์</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>ไม่สามารถสร้างงานได้เนื่องจากเกิดข้อผิดพลาดภายใน</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>ไม่สามารถสร้างงานได้: ปลายทางการสำรองข้อมูลใช้โควต้าครบแล้ว</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>ไม่สามารถสร้างงานได้: ปลายทางการสำรองข้อมูลมีพื้นที่ว่างไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>ไม่สามารถสร้างงานได้: ไม่มีโฟลเดอร์ที่แชร์ {share_name}</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>ไม่สามารถสร้างงานได้: โฟลเดอร์มีข้อมูลสำรองอยู่แล้ว</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>เกิดข้อผิดพลาดของฐานข้อมูลบนอุปกรณ์ {device_name}</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>กำลังอัปเกรดอุปกรณ์ {device_name}</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>ไม่สามารถอ่านสแนปช็อตได้ โปรดตรวจสอบดิสก์ของอุปกรณ์เพื่อหาข้อผิดพลาดของแทร็ก (รหัสข้อผิดพลาด: {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>ไม่สามารถสร้างไฟล์ {path} ได้ (รหัสข้อผิดพลาด: {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>ข้อมูลของ {path} ขาดหายที่ออฟเซ็ต {offset}</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>กำลังลองกู้คืน {path} อีกครั้ง</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>ไม่สามารถเขียนไฟล์ {path} ได้ (รหัสข้อผิดพลาด: {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>ไม่พบสแนปช็อตของ {volume_name}</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>สร้างสแนปช็อตของ {volume_name} สำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>ไม่สามารถสร้างสแนปช็อตของ {volume_name} ได้ (รหัสข้อผิดพลาด: {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>สร้างชุดสแนปช็อตของ {volume_name} สำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>ไม่สามารถสร้างชุดสแนปช็อตของ {volume_name} ได้</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>เริ่มสร้างชุดสแนปช็อตของ {volume_name}</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>เริ่มสร้างสแนปช็อตของ {volume_name}</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>งานสำรองข้อมูล {task} ถูกเรียกใช้โดยเหตุการณ์</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>อัปโหลดข้อมูลอุปกรณ์สำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>ไม่สามารถอัปโหลดข้อมูลอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>เริ่มอัปโหลดข้อมูลอุปกรณ์</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>อ่านและอัปโหลดเนื้อหาไดรฟ์ข้อมูลของ {volume_name} สำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>ไม่สามารถอ่านและอัปโหลดเนื้อหาไดรฟ์ข้อมูลของ {volume_name} ได้</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>เริ่มอ่านและอัปโหลดเนื้อหาไดรฟ์ข้อมูลของ {volume_name}</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>ไม่สามารถเปิดอิมเมจสำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>ข้อมูลในปลายทางการสำรองข้อมูลเสียหาย โปรดลบงานออกจากปลายทางด้วยตนเอง</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>ข้อมูลของ {path} ในปลายทางการสำรองข้อมูลเสียหาย</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิดขณะเข้าถึงไฟล์บนปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>ไม่มีสิทธิ์เพียงพอในการเข้าถึงโฟลเดอร์ย่อยหรือไฟล์บางรายการภายใต้โฟลเดอร์ที่แชร์ปลายทาง</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>ไดรฟ์ข้อมูลระบบของเซิร์ฟเวอร์สำรองข้อมูลใช้โควต้าครบแล้ว</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>ไดรฟ์ข้อมูลระบบของเซิร์ฟเวอร์สำรองข้อมูลมีพื้นที่ว่างไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>ไม่พบฐานข้อมูลของปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>ไม่พบโฟลเดอร์ปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>ไม่พบโฟลเดอร์ปลายทางการสำรองข้อมูล {path}</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>ไม่พบโฟลเดอร์เวอร์ชันในปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>ปลายทางการสำรองข้อมูลอยู่ในระบบไฟล์แบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>ไม่พบปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>เกิดข้อผิดพลาดของดิสก์เสมือน</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>กำลังลองดำเนินการกับดิสก์เสมือนอีกครั้ง</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>ไม่สามารถเชื่อมโยงใหม่ได้: ข้อมูลเสียหาย</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>ไม่สามารถเชื่อมโยงใหม่ได้: พื้นที่ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>ไม่สามารถเชื่อมโยงใหม่ได้: การเข้าถึงถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>ไม่สามารถเชื่อมโยงปลายทางการสำรองข้อมูล {share_name} ใหม่ได้</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>เชื่อมโยงปลายทางการสำรองข้อมูล {share_name} ใหม่แล้ว</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>ลบเซิร์ฟเวอร์ {server} แล้ว</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>ไม่สามารถลบเซิร์ฟเวอร์ {server} ได้</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>เริ่มลบเซิร์ฟเวอร์ {server}</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>ไม่สามารถลบเครื่องเสมือน {vm} ออกจากงาน {task} ได้</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>ลบเครื่องเสมือน {vm} ออกจากงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>เริ่มลบเครื่องเสมือน {vm} ออกจากงาน {task}</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>งานกู้คืน {task} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>งานกู้คืน {task} ขัดแย้งกับงานอื่น</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>งานกู้คืน {task} ล้มเหลว</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>งานกู้คืน {task} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>งานกู้คืน {task} เสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>งานกู้คืน {task} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>ไม่พบงานกู้คืน {task}</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>ไม่พบเวอร์ชันของงานกู้คืน {task}</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>งานกู้คืน {task} เสร็จสมบูรณ์แต่มีคำเตือน</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>ไม่สามารถลบเวอร์ชันได้: เวอร์ชันนี้กำลังถูกลบอยู่</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>ไม่สามารถลบเวอร์ชันได้: เวอร์ชันนี้กำลังถูกกู้คืนอยู่</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>ไม่สามารถลบเวอร์ชันได้: ไม่อนุญาตให้ดำเนินการนี้</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>ไม่สามารถลบเวอร์ชันได้เนื่องจากเกิดข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>ลบโฟลเดอร์ที่แชร์ {share_name} แล้ว</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>เปลี่ยนพาธของโฟลเดอร์ที่แชร์ {share_name} แล้ว</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>เปลี่ยนชื่อโฟลเดอร์ที่แชร์ {share_name} เป็น {new_share_name} แล้ว</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>ข้อมูลเสียหาย</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>ที่เก็บข้อมูลไม่ว่าง</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>สร้างที่เก็บข้อมูล {share_name} แล้ว</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>ลบที่เก็บข้อมูล {share_name} แล้ว</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>มีการสำรองข้อมูลอื่นของงาน {task} กำลังทำงานอยู่</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>งานสำรองข้อมูล {task} ขัดแย้งกับงานอื่น</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>งานสำรองข้อมูล {task} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>การอัปโหลดข้อมูลแคชของงาน {task} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>งานสำรองข้อมูล {task} ถูกยกเลิกเนื่องจากอุปกรณ์ออฟไลน์อยู่</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>สร้างงานสำรองข้อมูล {task} แล้ว</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของงาน {task} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของงาน {task} ล้มเหลว</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของงาน {task} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของงาน {task} เสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>การขจัดข้อมูลซ้ำซ้อนของงาน {task} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>งาน {task} กำลังถูกลบ</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>ไม่สามารถลบข้อมูลสำรองของงาน {task} ได้</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>งานสำรองข้อมูล {task} ล้มเหลว</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>ไม่สามารถส่งออกการตั้งค่าของงาน {task} ได้</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>งานสำรองข้อมูล {task} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>ไม่อนุญาตให้เรียกใช้งาน {task}</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>ไม่อนุญาตให้เรียกใช้งาน {task} ขณะที่งานกำลังถูกคัดลอก</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>งานสำรองข้อมูล {task} เสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>งานสำรองข้อมูล {task} ถูกหยุดชั่วคราวแล้ว</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>งานสำรองข้อมูล {task} ถูกหยุดชั่วคราวตามช่วงเวลาสำรองข้อมูล</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>ลบงานสำรองข้อมูล {task} แล้ว</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>งานสำรองข้อมูล {task} ทำงานต่อแล้ว</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>งานสำรองข้อมูล {task} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>งานสำรองข้อมูล {task} ถูกเริ่มโดยเหตุการณ์</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>ไม่สามารถลบปลายทางการสำรองข้อมูลของงาน {task} ได้</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>ลบปลายทางการสำรองข้อมูลของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>เริ่มลบปลายทางการสำรองข้อมูลของงาน {task}</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>การตรวจสอบของงาน {task} กำลังทำงานอยู่</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>ไม่สามารถลบเวอร์ชันของงาน {task} ได้</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>ลบเวอร์ชันของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>เริ่มลบเวอร์ชันของงาน {task}</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>ย้อนงาน {task} กลับไปยังเวอร์ชันก่อนหน้าแล้ว</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>หมุนเวียนเวอร์ชันเก่าของงาน {task} แล้ว</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>งานสำรองข้อมูล {task} เสร็จสมบูรณ์แต่มีคำเตือน</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>สร้างเทมเพลต {template} แล้ว</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>เปลี่ยนเทมเพลต {template} แล้ว</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>เปลี่ยนชื่อเทมเพลต {template} เป็น {new_template} แล้ว</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>ลบเทมเพลต {template} แล้ว</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>เกิดข้อผิดพลาดภายในที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>ไลบรารีดิสก์เสมือนไม่รองรับการบีบอัด</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>ไลบรารีดิสก์เสมือนไม่รองรับการเข้ารหัส</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>ไม่สามารถเปิดใช้งานตัวแปลงสัญญาณวิดีโอสำหรับงาน {task} ได้</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>การตรวจสอบข้อมูลสำรองของงาน {task} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>ไม่สามารถจับภาพหน้าจอของอุปกรณ์ {device_name} ได้</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>ไม่สามารถบันทึกวิดีโอสดของงาน {task} ได้</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>ไม่รองรับการตรวจสอบข้อมูลสำรองสำหรับงาน {task}</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>การตรวจสอบข้อมูลสำรองของงาน {task} ล้มเหลว</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>ไม่สามารถทดสอบความพร้อมใช้งานของไฟล์สำรองข้อมูลของอุปกรณ์ {device_name} ได้</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>การตรวจสอบข้อมูลสำรองของงาน {task} เสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>จับภาพหน้าจอของอุปกรณ์ {device_name} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>การตรวจสอบข้อมูลสำรองของงาน {task} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>การตรวจสอบข้อมูลสำรองของงาน {task} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>ไม่มีคลัสเตอร์ใน Pemberlin โปรดสร้างคลัสเตอร์ก่อนแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin ไม่มีไดรฟ์ข้อมูลที่มีชื่อเดียวกันสำหรับงาน {task}</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>ไม่ได้ติดตั้ง Pemberlin</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>ต้องอัปเกรด Pemberlin</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>การรับรองความถูกต้องกับ {server} ล้มเหลว</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>การสำรองข้อมูลเครื่องเสมือน {vm} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>ดาต้าสโตร์ของเครื่องเสมือน {vm} มีพื้นที่ว่างไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>กำลังสำรองข้อมูลดิสก์ {disk} ของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>การสำรองข้อมูลเครื่องเสมือน {vm} ล้มเหลว</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>การสำรองข้อมูลเครื่องเสมือน {vm} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>กำลังสำรองข้อมูลการตั้งค่าของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>การสำรองข้อมูลเครื่องเสมือน {vm} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>การตรวจสอบเครื่องเสมือน {vm} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>การตรวจสอบเครื่องเสมือน {vm} ล้มเหลว</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>การตรวจสอบเครื่องเสมือน {vm} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>การตรวจสอบเครื่องเสมือน {vm} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>เปิดใช้งานการติดตามบล็อกที่เปลี่ยนแปลงสำหรับเครื่องเสมือน {vm} แล้ว</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>ไม่สามารถเปิดใช้งานการติดตามบล็อกที่เปลี่ยนแปลงสำหรับเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>ไม่สามารถเชื่อมต่อกับ {server} ได้</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>จะทำการสำรองข้อมูลแบบเต็มของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>ไม่พบเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>กำลังเรียกใช้สคริปต์หลังสร้างสแนปช็อตบนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>สคริปต์หลังสร้างสแนปช็อตล้มเหลวบนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>สคริปต์หลังสร้างสแนปช็อตล้มเหลวบนเครื่องเสมือน {vm} แต่ข้ามความล้มเหลวนี้ไป</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>กำลังเรียกใช้สคริปต์ก่อนสร้างสแนปช็อตบนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>สคริปต์ก่อนสร้างสแนปช็อตล้มเหลวบนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>สคริปต์ก่อนสร้างสแนปช็อตล้มเหลวบนเครื่องเสมือน {vm} แต่ข้ามความล้มเหลวนี้ไป</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>สคริปต์ล้มเหลวบนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>สคริปต์บนเครื่องเสมือน {vm} ไม่ส่งคืนผลลัพธ์</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>ไม่สามารถเรียกใช้สคริปต์บนเครื่องเสมือน {vm} ได้หากไม่มีเครื่องมือของระบบเกสต์</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>ไม่อนุญาตให้ใช้สคริปต์บนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>ไม่พบพาธของสคริปต์บนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>ไม่สามารถอัปโหลดสคริปต์ไปยังเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>ลายนิ้วมือใบรับรองของ {server} ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>งานย้ายข้อมูล {task} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>งานย้ายข้อมูล {task} ล้มเหลว</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>งานย้ายข้อมูล {task} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>งานย้ายข้อมูล {task} เสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>งานย้ายข้อมูล {task} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>งานย้ายข้อมูล {task} เริ่มต้นแล้วสำหรับเครื่องเสมือนหลายเครื่อง</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>การย้ายเครื่องเสมือน {vm} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>การย้ายเครื่องเสมือน {vm} ล้มเหลว</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>การย้ายเครื่องเสมือน {vm} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>การย้ายเครื่องเสมือน {vm} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>งานย้ายข้อมูล {task} เสร็จสมบูรณ์แต่มีคำเตือน</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>ลบโฮสต์ vSphere {server} แล้ว</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>การกู้คืนเครื่องเสมือน {vm} ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>การสร้างดิสก์สำหรับเครื่องเสมือน {vm} หมดเวลา</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>กำลังสร้างโฟลเดอร์ที่แชร์สำหรับการกู้คืนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>กำลังกู้คืนดิสก์ {disk} ของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>การกู้คืนเครื่องเสมือน {vm} ล้มเหลว</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>กำลังถ่ายโอนไฟล์ของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>การกู้คืนเครื่องเสมือน {vm} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>ระบบเกสต์ของเครื่องเสมือน {vm} มีพื้นที่ว่างไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>กำลังโหลดระเบียนของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>ไม่สามารถเมานต์โฟลเดอร์ที่แชร์สำหรับเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>บริการแชร์ไฟล์ล้มเหลวสำหรับเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>ไม่รองรับระบบปฏิบัติการของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>กำลังกู้คืนการตั้งค่าของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>การกู้คืนเครื่องเสมือน {vm} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>การกู้คืนเครื่องเสมือน {vm} กำลังรอให้การย้ายข้อมูลหยุดลง</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>กำลังสร้างดาต้าสโตร์สำหรับเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>กำลังสร้างโฟลเดอร์สำหรับเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>กำลังเปิดเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>กำลังลงทะเบียนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>กำลังลบเครื่องเสมือน {vm} ที่ขัดแย้งกัน</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>ไม่สามารถส่งคำขอไปยัง {server} ได้</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>ข้ามดิสก์ที่ไม่รองรับของเครื่องเสมือน {vm} แล้ว</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>จะข้ามดิสก์ที่ไม่รองรับของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>ข้ามดิสก์ {disk} ที่ไม่รองรับของเครื่องเสมือน {vm} แล้ว</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>จะข้ามดิสก์ {disk} ที่ไม่รองรับของเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>ลบสแนปช็อตของเครื่องเสมือน {vm} แล้ว</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>ไม่สามารถลบสแนปช็อตของเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>สร้างสแนปช็อตของเครื่องเสมือน {vm} แล้ว</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>ไม่สามารถสร้างสแนปช็อตของเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>ความเร็วในการถ่ายโอนของเครื่องเสมือน {vm}: {speed}</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>ไม่สามารถเชื่อมต่อกับ {server} ผ่าน SSH ได้</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>สร้างงาน {task} สำหรับเครื่องเสมือนแล้ว</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>งาน {task} สำหรับเครื่องเสมือนเสร็จสมบูรณ์บางส่วน</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>ลบงาน {task} สำหรับเครื่องเสมือนแล้ว</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>การถ่ายโอนเครื่องเสมือน {vm} เสร็จสมบูรณ์แล้ว</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>เลือกโหมดการถ่ายโอน {mode} สำหรับเครื่องเสมือน {vm} แล้ว</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>ไม่สามารถเลือกโหมดการถ่ายโอนสำหรับเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>การถ่ายโอนเครื่องเสมือน {vm} เริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>ไม่สามารถเริ่มการถ่ายโอนเครื่องเสมือน {vm} ได้</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin ส่งคืนข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>ไม่สามารถปิดเครื่องเสมือนบน Pemberlin ได้</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>ไม่สามารถเปิดเครื่องเสมือนบน Pemberlin ได้</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>ไม่สามารถเปิดเครื่องเสมือนบนโฮสต์ Pemberlin ที่เลือกได้</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>ไม่ได้ติดตั้งเครื่องมือของระบบเกสต์บนเครื่องเสมือน {vm}</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>เปิดใช้งานการเก็บรักษาข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>days</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>เก็บเวอร์ชันล่าสุดของแต่ละวันไว้เป็นเวลา</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>เก็บเวอร์ชันตามวัน สัปดาห์ เดือน และปี</translation>
    </message>
    <message>
        <source>months</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>เก็บเวอร์ชันล่าสุดของแต่ละเดือนไว้เป็นเวลา</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>เวอร์ชันที่อยู่ภายใต้กฎมากกว่าหนึ่งข้อจะถูกเก็บไว้เพียงครั้งเดียว</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>เก็บเวอร์ชันล่าสุดของแต่ละสัปดาห์ไว้เป็นเวลา</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ปี</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>เก็บเวอร์ชันล่าสุดของแต่ละปีไว้เป็นเวลา</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>เก็บทุกเวอร์ชันไว้เป็นเวลา</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>เก็บเวอร์ชันตามกฎด้านล่าง</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>ใช้นโยบายการเก็บรักษา</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>เก็บทุกเวอร์ชัน</translation>
    </message>
</context>
</TS>
