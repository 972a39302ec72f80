#pragma once
// The spreadsheet file of the exports: an HTML page with the spreadsheet program's workbook
// markup and one table, in Windows-1252 and without any line break, so that the spreadsheet
// program opens it as a worksheet. It is written as a stream, piece after piece through a
// buffer: a grid of any size is never assembled whole in memory.
#include <QList>
#include <QString>
#include <functional>

struct ExportColumnFormat {
  QString header;
  int width;  // the column width the file gives
  bool rightAligned = false;
  // A column of numbers: its cells go without the text format that keeps every other cell as
  // written.
  bool number = false;
};

namespace SpreadsheetExport {
// Writes the file. The cells are asked row by row, column by column (a cell's text needs to stay
// valid only until the next one is asked), and written trimmed; "&", "<" and ">" in headers and
// cells become entities. The file is replaced whole: any failure throws AccessError and leaves
// the previous file as it was, with no partial file beside it.
void write(const QString& path, const QString& sheetName, const QList<ExportColumnFormat>& columns, int rows,
           const std::function<QStringView(int row, int column)>& cell);
}  // namespace SpreadsheetExport
