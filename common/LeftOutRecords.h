#pragma once
// What the lists, summaries and charts that add up records share: a record whose numbers do not
// read is left out, and the user is told how many were.
class QWidget;

// Warns that `count` records (more than none) were left out for holding a number that is not one.
void WarnLeftOutRecords(QWidget* owner, int count);
