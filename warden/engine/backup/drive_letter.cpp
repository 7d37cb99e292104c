/*
 * Picks a drive letter from a mount path by skipping separator characters.
 */
#include "warden/engine/backup/drive_letter.h"

std::string driveLetterOf(const std::string& path) {
  for (const char c : path) {
    if (c != '\\' && c != '/' && c != '.' && c != ':') {
      return std::string(1, c);
    }
  }
  return "";
}
