-- A system database as an agent of schema version 1 left it.
CREATE TABLE connection_table (id INTEGER PRIMARY KEY AUTOINCREMENT, server_name TEXT DEFAULT '', server_ip TEXT DEFAULT '', server_port INTEGER DEFAULT 0, username TEXT COLLATE NOCASE DEFAULT '', cb_id TEXT DEFAULT '', token TEXT NOT NULL DEFAULT '', encrypt_backup INTEGER DEFAULT 0, proxy_info TEXT DEFAULT '');
CREATE TABLE task_table (id INTEGER PRIMARY KEY ON CONFLICT REPLACE, name VARCHAR NOT NULL, enabled INTEGER NOT NULL, source_type INTEGER NOT NULL, custom_volume VARCHAR NOT NULL, trigger_type INTEGER NOT NULL, compression INTEGER NOT NULL, encryption INTEGER NOT NULL, schedule_content VARCHAR NOT NULL);
CREATE TABLE snapshot_table (id INTEGER PRIMARY KEY AUTOINCREMENT, task_id INTEGER NOT NULL, cb_id VARCHAR NOT NULL, version_id INTEGER DEFAULT 0, base_version_id INTEGER DEFAULT 0, create_time INTEGER DEFAULT 0, error INTEGER DEFAULT 0, content TEXT DEFAULT '');
CREATE TABLE cbt_table (id INTEGER PRIMARY KEY AUTOINCREMENT, version_id INTEGER, volume TEXT DEFAULT '', is_pre INTEGER);
CREATE TABLE system_table (key VARCHAR PRIMARY KEY ON CONFLICT IGNORE, value VARCHAR NOT NULL);

INSERT INTO connection_table (server_name, server_ip, server_port, username, cb_id, token, proxy_info)
  VALUES ('nas.example', '192.0.2.7', 5510, 'o''brien', 'cb-1', 'tok-1', '');
INSERT INTO task_table VALUES (1, 'system ''C''', 1, 1, '[ "C:\\" ]', 0, 1, 0, '{"hour": 1}');
INSERT INTO task_table VALUES (4294967297, ''' OR ''1''=''1', 0, 3, '[]', 2, 0, 1, '');
INSERT INTO snapshot_table (id, task_id, cb_id, version_id, base_version_id, create_time, error, content)
  VALUES (5, 1, 'cb-1', 10, 0, 1700000000, 0, '{"disk_images": null}');
INSERT INTO snapshot_table (id, task_id, cb_id, version_id, base_version_id, create_time, error, content)
  VALUES (6, 4294967297, 'cb-1', 11, 10, 1700000100, -3, '');
INSERT INTO cbt_table (version_id, volume, is_pre) VALUES (10, 'C:', 1);
INSERT INTO system_table VALUES ('device_uuid', '11111111-2222-3333-4444-555555555555');
