#pragma once

// Forgets the server connection: deletes the stored connection, then (workers stopped) empties
// the event and running-task queues and the finished-task queue, sets the status of the agent
// and of the last synchronous request to SS_AUTH_IDLE, drops the token and both connections, and
// restarts the workers. When the stored connection cannot be deleted nothing else is changed.
// 0 or -1. Joins the workers: never call it from a worker thread.
int resetConnection();

// Starts normal operation after an authentication or an applied edit of the connection: both
// status slots become SS_IDLE and the events that bring tasks and running tasks in step and
// start the heartbeat are queued. -1 (nothing changed) when no connection is stored.
int queueReconnectEvents();
