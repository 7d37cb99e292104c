/*
 * Reads MFT records by index from a byte source and turns their attribute headers into
 * NtfsAttribute values. readRecord finds record i at baseOffset + i × recordSize and applies the
 * update sequence through UsnController. It may then step once from an extension record to its
 * base record. attributes hands a record that carries an attribute list to expandAttributeList;
 * otherwise it wraps each header as a one-piece attribute. attributesOfType filters that same
 * result, so both calls see the same expansion.
 */
#include "cbtlib/ntfs/mft_reader.h"

#include <algorithm>

#include "cbtlib/ntfs/attribute_list.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/layout/multi_sector.h"
#include "cbtlib/ntfs/usn_controller.h"

namespace ntfsparsercore {

MftReader::MftReader(std::shared_ptr<io::ISource> data, uint64_t baseOffset, uint64_t recordSize,
                     std::shared_ptr<attributes::readers::ReadersFactory> readers)
    : data_(std::move(data)),
      readers_(std::move(readers)),
      baseOffset_(baseOffset),
      recordSize_(recordSize) {}

uint64_t MftReader::recordCount() const {
  if (!data_ || recordSize_ == 0) {
    return 0;
  }
  const uint64_t size = data_->size();
  // Only whole records count: with baseOffset 0, recordSize 1024 and a 10000-byte source this
  // gives 9, and the trailing 784 bytes are ignored.
  return size > baseOffset_ ? (size - baseOffset_) / recordSize_ : 0;
}

std::shared_ptr<const MftRecord> MftReader::readRecord(uint64_t index, bool followBase) const {
  // The last test keeps baseOffset + index × recordSize from overflowing, and the 32-bit cap
  // matches the length handed to UsnController. A failed test still yields a record, an invalid
  // one, so callers check valid() and never a null pointer.
  const bool addressable = data_ && recordSize_ > 0 && recordSize_ <= UINT32_MAX &&
                           index <= layout::record::kReferenceMask &&
                           index <= (UINT64_MAX - baseOffset_) / recordSize_;
  if (!addressable) {
    return std::make_shared<MftRecord>(index, std::vector<unsigned char>());
  }
  UsnController usn(*data_, baseOffset_ + index * recordSize_, static_cast<uint32_t>(recordSize_),
                    layout::multisector::kMagicFile);
  auto record = std::make_shared<const MftRecord>(index, usn.takeBytes());
  // The recursive call passes false, so at most one hop is taken even if the base record names a
  // base of its own; a base equal to index is not re-read.
  if (followBase && record->valid() && record->baseReference() != 0 &&
      record->baseReference() != index) {
    return readRecord(record->baseReference(), false);
  }
  return record;
}

std::vector<NtfsAttribute> MftReader::attributes(const std::shared_ptr<const MftRecord>& record) const {
  std::vector<AttributeHeader> headers = attributeHeaders(record);
  for (const AttributeHeader& h : headers) {
    // One attribute-list header anywhere in the record hands the whole result to
    // expandAttributeList; the record's own headers are then not returned directly.
    if (h.type == layout::attribute::kTypeAttributeList) {
      return expandAttributeList(*this, record, h);
    }
  }
  std::vector<NtfsAttribute> result;
  result.reserve(headers.size());
  for (AttributeHeader& h : headers) {
    result.push_back(NtfsAttribute::fromPieces({std::move(h)}));
  }
  // A stable sort keeps headers that share an attribute id in their on-disk order.
  std::stable_sort(result.begin(), result.end(), [](const NtfsAttribute& a, const NtfsAttribute& b) {
    return a.attributeId < b.attributeId;
  });
  return result;
}

std::vector<NtfsAttribute> MftReader::attributesOfType(const std::shared_ptr<const MftRecord>& record,
                                                       uint32_t type) const {
  std::vector<NtfsAttribute> all = attributes(record);
  std::vector<NtfsAttribute> result;
  for (NtfsAttribute& a : all) {
    if (a.type == type) {
      result.push_back(std::move(a));
    }
  }
  return result;
}

}  // namespace ntfsparsercore
