/*
 * Turns field tables into layouts and reads and writes fields inside a record's bytes. of() builds
 * one layout per table and keeps it for the program's life, so every Record made from that table
 * points to the same layout. place walks the table depth-first, flattening blocks into one field
 * list and noting where each block starts. A text is stored as a length byte followed by
 * Windows-1252 bytes, and a flag is a text compared with Sì and No.
 */
#include "common/RecordLayout.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "common/Cp1252.h"
#include "common/TextRoutines.h"

const RecordLayout& RecordLayout::of(std::span<const RecordField> table) {
  static std::map<const RecordField*, std::unique_ptr<RecordLayout>> cache;
  // The cache is keyed by the table's address, not its contents: two equal tables at different
  // addresses get two layouts.
  auto& slot = cache[table.data()];
  if (!slot) slot.reset(new RecordLayout(table));
  return *slot;
}

RecordLayout::RecordLayout(std::span<const RecordField> table) {
  int offset = 0;
  place(table, offset);
  size_ = offset;
}

void RecordLayout::place(std::span<const RecordField> table, int& offset) {
  for (const RecordField& f : table) {
    const QString name = QString::fromLatin1(f.name);
    if (f.kind == FieldKind::Block) {
      // A block takes no bytes of its own. Its start is the offset of its first field, and its
      // fields are placed inline: kAttachmentBlock placed at 100 records 100, and its File01 also
      // starts at 100.
      blocks_.insert(name, offset);
      place(f.block, offset);
      continue;
    }
    index_.insert(name, fields_.size());
    fields_.append({name, f.kind, offset, f.capacity});
    // Each field takes its capacity plus the length byte, so TextField("ProvImp", 2) takes 3
    // bytes.
    offset += f.capacity + 1;
  }
}

const PlacedField& RecordLayout::field(const QString& name) const {
  const auto it = index_.constFind(name);
  if (it == index_.constEnd()) throw std::logic_error("no record field " + name.toStdString());
  return fields_[*it];
}

Record::Record(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size(), '\0') {}

Record::Record(const RecordLayout& layout, const QByteArray& bytes) : layout_(&layout), bytes_(bytes) {
  // A whole record keeps sharing the bytes it was read into: no copy for every record of a scan.
  if (bytes_.size() != layout.size()) bytes_.resize(layout.size(), '\0');
}

QString Record::text(const QString& name) const { return text(layout_->field(name)); }

QString Record::text(const PlacedField& f) const {
  QString out;
  appendText(f, out);
  return out;
}

void Record::appendText(const PlacedField& f, QString& out) const {
  // A damaged length byte cannot read past the field: 255 in a field of capacity 50 reads 50
  // bytes.
  const int length = qMin(int(static_cast<unsigned char>(bytes_[f.offset])), f.capacity);
  const unsigned char* begin = reinterpret_cast<const unsigned char*>(bytes_.constData()) + f.offset + 1;
  const unsigned char* end = begin + length;
  // The bytes up to 32 decode to the characters up to 32 and no other byte does: trimming the
  // bytes trims the text.
  while (begin < end && *begin <= 32) ++begin;
  while (end > begin && end[-1] <= 32) --end;
  const qsizetype at = out.size();
  out.resize(at + (end - begin));
  QChar* to = out.data() + at;
  for (const unsigned char* p = begin; p < end; ++p) *to++ = Cp1252::toUnicode(*p);
}

void Record::setText(const QString& name, const QString& value) {
  const PlacedField& f = layout_->field(name);
  // The cut comes after encoding, so it counts bytes: a 60-character value in a field of 50 keeps
  // its first 50 bytes and stores length 50.
  const QByteArray encoded = Cp1252::encode(TrimText(value)).left(f.capacity);
  bytes_[f.offset] = char(encoded.size());
  for (int i = 0; i < f.capacity; ++i) bytes_[f.offset + 1 + i] = i < encoded.size() ? encoded[i] : '\0';
}

std::optional<bool> Record::flag(const QString& name) const {
  const QString t = text(name);
  if (t == SiText()) return true;
  if (t == NoText()) return false;
  return std::nullopt;
}

void Record::setFlag(const QString& name, bool ticked) { setText(name, ticked ? SiText() : NoText()); }
