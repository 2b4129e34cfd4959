#pragma once
// A click on a lesson number of the worksheet screen: the record is looked up and its working
// tables refilled, the worksheet tables are rewritten by the record's fill, and its report
// template prints the student copy, then in teacher mode the teacher copy.

class frmWorkSheet;

// `index` is the lesson number's position on the screen, from 0: it stands for the record of
// the shown topic whose pageno is index + 1.
void BuildWorksheet(frmWorkSheet& screen, int index);

// The notices of the click.
void NoWorksheetNotice();
void WorksheetDataErrorNotice();
