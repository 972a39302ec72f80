#pragma once
// Record layouts as tables. A record is a list of fields (text of a fixed capacity, a Sì/No flag,
// or a block of fields shared by several records); offsets follow from the order, with no gaps.
// A text field of capacity N takes N + 1 bytes: a length byte, then the characters.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

enum class FieldKind { Text, Flag, Block };

struct RecordField {
  const char* name;
  FieldKind kind;
  int capacity;  // characters of a text or flag field
  std::span<const RecordField> block = {};
};

constexpr RecordField TextField(const char* name, int capacity) { return {name, FieldKind::Text, capacity}; }
// A Sì/No flag, in a field of two characters or, where a record says so, a wider one.
constexpr RecordField FlagField(const char* name, int capacity = 2) { return {name, FieldKind::Flag, capacity}; }
constexpr RecordField BlockField(const char* name, std::span<const RecordField> fields) {
  return {name, FieldKind::Block, 0, fields};
}

constexpr int LayoutSize(std::span<const RecordField> fields) {
  int size = 0;
  for (const RecordField& f : fields) size += f.kind == FieldKind::Block ? LayoutSize(f.block) : f.capacity + 1;
  return size;
}

// Where a field or a block starts, for checks at compile time; -1 when the table has no such name.
constexpr int OffsetOf(std::span<const RecordField> fields, std::string_view name) {
  int offset = 0;
  for (const RecordField& f : fields) {
    if (name == f.name) return offset;
    if (f.kind == FieldKind::Block) {
      if (const int inside = OffsetOf(f.block, name); inside >= 0) return offset + inside;
      offset += LayoutSize(f.block);
    } else {
      offset += f.capacity + 1;
    }
  }
  return -1;
}

// A field with its place in the record, blocks flattened.
struct PlacedField {
  QString name;
  FieldKind kind;
  int offset;
  int capacity;
};

class RecordLayout {
 public:
  // The layout of a table; built once per table and kept.
  static const RecordLayout& of(std::span<const RecordField> table);

  int size() const { return size_; }
  const QList<PlacedField>& fields() const { return fields_; }
  // Throws std::logic_error for a name the record does not have.
  const PlacedField& field(const QString& name) const;
  bool has(const QString& name) const { return index_.contains(name); }
  // Where a block starts; -1 when the record has no such block.
  int blockOffset(const QString& name) const { return blocks_.value(name, -1); }

 private:
  explicit RecordLayout(std::span<const RecordField> table);
  void place(std::span<const RecordField> table, int& offset);
  int size_ = 0;
  QList<PlacedField> fields_;
  QHash<QString, qsizetype> index_;
  QHash<QString, int> blocks_;
};

// The bytes of one record, read and written by field name.
class Record {
 public:
  explicit Record(const RecordLayout& layout);
  // Bytes of another length are cut or padded with zeros to the record size.
  Record(const RecordLayout& layout, const QByteArray& bytes);

  // The stored text, decoded from Windows-1252 and trimmed. A length byte above the field's
  // capacity reads as the capacity.
  QString text(const QString& field) const;
  // The same for a field already looked up in the layout, for loops over many records.
  QString text(const PlacedField& field) const;
  // Appends the same text to `out`, without a text of its own in between.
  void appendText(const PlacedField& field, QString& out) const;
  // Trimmed, converted to Windows-1252, then cut to the capacity; unused bytes are zeros.
  void setText(const QString& field, const QString& value);
  // Sì ticks, No clears; anything else is no answer (a card loads it unticked).
  std::optional<bool> flag(const QString& field) const;
  void setFlag(const QString& field, bool ticked);

  const QByteArray& bytes() const { return bytes_; }
  const RecordLayout& layout() const { return *layout_; }

 private:
  const RecordLayout* layout_;
  QByteArray bytes_;
};

// The texts of a flag.
inline QString SiText() { return QStringLiteral("S\u00ec"); }
inline QString NoText() { return QStringLiteral("No"); }
