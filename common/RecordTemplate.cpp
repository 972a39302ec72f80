/*
 * Compiles a pattern once into parts, each either a literal text or a pointer into the layout's
 * field list, so building a text for each record needs no parsing or name lookups. The pointers
 * stay valid because layouts come only from RecordLayout::of, which keeps them. LineBuilder puts
 * several templates side by side and pads or cuts each one to its width.
 */
#include "common/RecordTemplate.h"

#include <stdexcept>

RecordTemplate::RecordTemplate(const RecordLayout& layout, const char* pattern) {
  const QString text = QString::fromUtf8(pattern);
  QString literal;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'{') {
      literal += text[i];
      continue;
    }
    // The first "}" after the brace ends the name, and a "}" outside a field stays literal text.
    const qsizetype end = text.indexOf(u'}', i);
    if (end < 0) throw std::logic_error(std::string("unclosed field in ") + pattern);
    if (!literal.isEmpty()) parts_.push_back({literal, nullptr});
    literal.clear();
    parts_.push_back({QString(), &layout.field(text.mid(i + 1, end - i - 1))});
    i = end;
  }
  if (!literal.isEmpty()) parts_.push_back({literal, nullptr});
}

void RecordTemplate::appendTo(QString& out, const Record& record) const {
  for (const Part& p : parts_) {
    if (p.field)
      record.appendText(*p.field, out);
    else
      out += p.literal;
  }
}

QString RecordTemplate::build(const Record& record) const {
  // A pattern of one field returns that field's text directly, with no appending.
  if (const PlacedField* f = soleField()) return record.text(*f);
  QString out;
  appendTo(out, record);
  return out;
}

const PlacedField* RecordTemplate::soleField() const {
  return parts_.size() == 1 ? parts_.front().field : nullptr;
}

LineBuilder::LineBuilder(const RecordLayout& layout, std::span<const LinePiece> pieces) {
  for (const LinePiece& p : pieces) pieces_.emplace_back(RecordTemplate(layout, p.pattern), p.width);
}

QString LineBuilder::build(const Record& record) const {
  QString line;
  line.reserve(128);
  for (const auto& [pattern, width] : pieces_) {
    // A width of 0 or less appends the text at its full length.
    if (width <= 0) {
      pattern.appendTo(line, record);
      continue;
    }
    const qsizetype start = line.size();
    pattern.appendTo(line, record);
    // A piece of width 10 whose text has 13 characters keeps 10; a text of 4 gets 6 blanks.
    if (line.size() - start > width)
      line.truncate(start + width);
    else
      line.resize(start + width, u' ');
  }
  return line;
}
