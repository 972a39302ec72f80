#pragma once
// A spreadsheet export as the file format gives it, built piece by piece in the test and
// independent of the program's writer: the workbook head with the sheet name, a header row of
// bold left-aligned cells with their widths, then one row of left-aligned text cells per row given.
// Texts are given as they must appear (trimmed, entities written) and converted to Windows-1252
// for the few characters the tests use.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

inline QByteArray Win1252(const QString& s) {
  QByteArray out;
  for (QChar c : s) out += c == QChar(0x20AC) ? '\x80' : char(c.unicode() < 256 ? c.unicode() : '?');
  return out;
}

inline QByteArray ExpectedSpreadsheet(const QString& sheet, const QList<QPair<QString, int>>& columns,
                                      const QList<QStringList>& rows) {
  QByteArray f =
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
      "xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head>"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<!--[if gte mso 9]><xml>"
      "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
      "<x:Name>" +
      Win1252(sheet) +
      "</x:Name>"
      "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
      "</x:Pane></x:Panes>"
      "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
      "<x:ProtectScenarios>False</x:ProtectScenarios>"
      "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
      "</xml><![endif]-->"
      "</head><body><table x:str><tr>";
  for (const auto& [header, width] : columns)
    f += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" +
         Win1252(header) + "</td>";
  f += "</tr>";
  for (const QStringList& row : rows) {
    f += "<tr>";
    for (const QString& cell : row)
      f += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + Win1252(cell) + "</td>";
    f += "</tr>";
  }
  return f + "</table></body></html>";
}
