#pragma once
// Texts composed from a record: fixed texts and trimmed fields, written as a pattern such as
// "{Indirizzo} {Num}". List lines, export cells and pick values are all given this way, so the
// windows hold them as tables. A composed text keeps its fixed texts also when a field is empty.
#include <QString>
#include <span>
#include <vector>

#include "common/RecordLayout.h"

class RecordTemplate {
 public:
  // Throws std::logic_error for a field the record does not have or an unclosed brace.
  RecordTemplate(const RecordLayout& layout, const char* pattern);

  QString build(const Record& record) const;
  void appendTo(QString& out, const Record& record) const;
  // The one field the pattern is made of, or nullptr when it is anything else.
  const PlacedField* soleField() const;

 private:
  struct Part {
    QString literal;
    const PlacedField* field = nullptr;
  };
  std::vector<Part> parts_;
};

// A piece of a list line: a pattern and a width. A padded piece gets blanks up to its width and
// loses what goes beyond it; a piece of width 0 keeps its full length.
struct LinePiece {
  const char* pattern;
  int width = 0;
};

class LineBuilder {
 public:
  LineBuilder(const RecordLayout& layout, std::span<const LinePiece> pieces);
  QString build(const Record& record) const;

 private:
  std::vector<std::pair<RecordTemplate, int>> pieces_;
};
