/*
 * Gives OpenSSL a BIO whose reads and writes go straight to recv(2) and send(2) on a descriptor
 * kept in the BIO's data pointer, with MSG_NOSIGNAL on every send. A failure that only means "not
 * now" sets the BIO's retry flags, so SSL_get_error reports WANT_READ or WANT_WRITE and the caller
 * waits instead of failing. The method table is built once, on first use, and shared by every BIO
 * made here.
 */
#include "common/tls/socket_bio.h"

#include <errno.h>
#include <sys/socket.h>

#include <cstdint>

namespace kov {

namespace {

// These errors mean the socket could not move data right now, so the step is retried rather than
// failed.
bool isTransient(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// The int round-trips through intptr_t, because newSocketBio stored it that way.
int descriptorOf(BIO* bio) { return static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio))); }

// Flags are cleared first so that a retry flag from an earlier call is not seen after this one.
int bioWrite(BIO* bio, const char* data, int length) {
  BIO_clear_retry_flags(bio);
  const ssize_t put = ::send(descriptorOf(bio), data, static_cast<size_t>(length), MSG_NOSIGNAL);
  if (put < 0 && isTransient(errno)) BIO_set_retry_write(bio);
  return static_cast<int>(put);
}

// A result of 0 is the peer's orderly close; it sets no retry flag, so OpenSSL treats it as the
// end of the stream.
int bioRead(BIO* bio, char* buffer, int length) {
  BIO_clear_retry_flags(bio);
  const ssize_t got = ::recv(descriptorOf(bio), buffer, static_cast<size_t>(length), 0);
  if (got < 0 && isTransient(errno)) BIO_set_retry_read(bio);
  return static_cast<int>(got);
}

int bioPuts(BIO* bio, const char* text) {
  int length = 0;
  while (text[length] != '\0') ++length;
  return bioWrite(bio, text, length);
}

// Flush returns 1 because each write has already gone to send(2); any other command returns 0,
// meaning it is not handled.
long bioCtrl(BIO* bio, int command, long /*number*/, void* pointer) {
  switch (command) {
    case BIO_CTRL_FLUSH:
      return 1;  // nothing is held back
    case BIO_C_GET_FD:
      if (pointer != nullptr) *static_cast<int*>(pointer) = descriptorOf(bio);
      return descriptorOf(bio);
    default:
      return 0;
  }
}

// Nothing needs setting up; the descriptor is attached afterwards by newSocketBio.
int bioCreate(BIO* bio) {
  BIO_set_init(bio, 1);
  return 1;
}

// Nothing is freed or closed, since the descriptor is not owned here.
int bioDestroy(BIO* bio) { return bio != nullptr ? 1 : 0; }

// A function-local static, so the table is made once even with concurrent first calls; if
// BIO_meth_new fails, every call gets the same null.
BIO_METHOD* socketMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                    "kov socket");
    if (made == nullptr) return made;
    BIO_meth_set_write(made, bioWrite);
    BIO_meth_set_read(made, bioRead);
    BIO_meth_set_puts(made, bioPuts);
    BIO_meth_set_ctrl(made, bioCtrl);
    BIO_meth_set_create(made, bioCreate);
    BIO_meth_set_destroy(made, bioDestroy);
    return made;
  }();
  return method;
}

}  // namespace

BIO* newSocketBio(int fd) {
  BIO_METHOD* method = socketMethod();
  if (method == nullptr) return nullptr;
  BIO* bio = BIO_new(method);
  if (bio != nullptr) BIO_set_data(bio, reinterpret_cast<void*>(static_cast<intptr_t>(fd)));
  return bio;
}

}  // namespace kov
