#include "common/SpreadsheetExport.h"

#include <array>
#include <cstring>

#include "common/Cp1252.h"
#include "common/WholeFile.h"

namespace {
// The text file of the export: pieces are converted to Windows-1252 into a buffer, and the
// buffer goes to the file whenever it fills.
class ExportStream {
 public:
  explicit ExportStream(const QString& path) : file_(path) {}

  void put(const char* ascii) {
    while (*ascii) {
      room(1);
      buffer_[used_++] = *ascii++;
    }
  }
  // A text of the grid: converted, with "&", "<" and ">" written as entities.
  void putText(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t c = text[i].unicode();
      room(5);
      if (c < 0x80) {
        switch (c) {
          case u'&':
            append("&amp;", 5);
            break;
          case u'<':
            append("&lt;", 4);
            break;
          case u'>':
            append("&gt;", 4);
            break;
          default:
            buffer_[used_++] = char(c);
        }
        continue;
      }
      // A character outside the code page becomes one "?", a surrogate pair included.
      if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
      const int b = Cp1252::fromUnicode(c);
      buffer_[used_++] = b < 0 ? '?' : char(b);
    }
  }
  void putNumber(int n) { put(QByteArray::number(n).constData()); }

  // The new file takes the old one's place only now, when every byte is written and flushed.
  void commit() {
    flush();
    file_.commit();
  }

 private:
  static constexpr qsizetype kBufferSize = 64 * 1024;

  void append(const char* text, qsizetype n) {
    std::memcpy(buffer_.data() + used_, text, size_t(n));
    used_ += n;
  }
  void room(qsizetype n) {
    if (used_ + n > kBufferSize) flush();
  }
  void flush() {
    if (used_ == 0) return;
    file_.write(buffer_.data(), used_);
    used_ = 0;
  }

  WholeFile file_;
  std::array<char, kBufferSize> buffer_;
  qsizetype used_ = 0;
};

const char* const kHead[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
};
const char* const kSheetOptions[] = {
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
};
// Without the characters of code 32 or less at both ends, as TrimText.
QStringView trimmed(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 32) ++begin;
  while (end > begin && text[end - 1].unicode() <= 32) --end;
  return text.mid(begin, end - begin);
}
}  // namespace

namespace SpreadsheetExport {
void write(const QString& path, const QString& sheetName, const QList<ExportColumnFormat>& columns, int rows,
           const std::function<QStringView(int row, int column)>& cell) {
  ExportStream out(path);
  for (const char* piece : kHead) out.put(piece);
  out.put("<x:Name>");
  out.putText(sheetName);
  out.put("</x:Name>");
  for (const char* piece : kSheetOptions) out.put(piece);
  out.put("<tr>");
  for (const ExportColumnFormat& c : columns) {
    out.put("<td style=\"text-align: left; font-weight: bold;\" width=");
    out.putNumber(c.width);
    out.put(">");
    out.putText(c.header);
    out.put("</td>");
  }
  out.put("</tr>");
  // A text cell carries the text format as well as the table's x:str: LibreOffice Calc reads only
  // the former and would otherwise turn "01234567890" or "00100" into numbers. Excel ignores it.
  QList<const char*> openers;
  for (const ExportColumnFormat& c : columns)
    openers << (c.number ? (c.rightAligned ? "<td style=\"text-align: right;\">" : "<td style=\"text-align: left;\">")
                         : (c.rightAligned ? "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">"
                                           : "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">"));
  for (int r = 0; r < rows; ++r) {
    out.put("<tr>");
    for (int c = 0; c < columns.size(); ++c) {
      out.put(openers[c]);
      out.putText(trimmed(cell(r, c)));
      out.put("</td>");
    }
    out.put("</tr>");
  }
  out.put("</table>");
  out.put("</body>");
  out.put("</html>");
  out.commit();
}
}  // namespace SpreadsheetExport
