// Arbitrary bytes as a stored record: every field must decode without reading past the record.
#include <cstddef>
#include <cstdint>

#include "clients/ClientRecord.h"
#include "common/RecordLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const RecordLayout& layout = RecordLayout::of(kClientRecord);
  Record record(layout, bytes);
  for (const PlacedField& f : layout.fields()) {
    const QString text = record.text(f.name);
    if (text.size() > f.capacity) __builtin_trap();
    if (f.kind == FieldKind::Flag) (void)record.flag(f.name);
    // Storing what was read gives a record that reads back the same.
    Record copy(layout);
    copy.setText(f.name, text);
    if (copy.text(f.name) != text) __builtin_trap();
  }
  return 0;
}
