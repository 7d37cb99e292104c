#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78), the checksum that frames records of
// logs that must survive a torn write. Pass the result of one call as `crc` to the next to
// checksum bytes given in pieces; 0 to start.
uint32_t Crc32c(const void* data, size_t size, uint32_t crc = 0);
