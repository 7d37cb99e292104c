-- A log database as an agent of schema version 2 left it (write-ahead-log mode).
PRAGMA journal_mode = WAL;
CREATE TABLE config_table (key VARCHAR PRIMARY KEY ON CONFLICT REPLACE, value VARCHAR DEFAULT '');
CREATE TABLE log_table (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER DEFAULT 0, event TEXT DEFAULT '', time INTEGER DEFAULT 0);
INSERT INTO config_table VALUES ('release_version', '2');
INSERT INTO log_table (type, event, time) VALUES (1101, '{"task_name": "system ''C''"}', 1700000000);
INSERT INTO log_table (type, event, time) VALUES (1102, '{"task_name": "x"}', 1700000100);
