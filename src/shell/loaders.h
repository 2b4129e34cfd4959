#pragma once
// Per-record refilling of the working tables, for the program's lesson database and for the
// worksheet's copy of it.

namespace plat {
class Database;
}

// Refills word_book, quiz_data_new3, gram_tip and basic_data (and basic_data2 for record
// 115) with the rows of CurRecordNo.
void LoadRecordTables();
// The same through a connection the caller holds open to the lesson database to refill (the
// program's or the worksheet's), so that the file's schema is not read a second time.
void LoadRecordTables(plat::Database& lesson);
// The same for the worksheet's lesson database in AuthoringFolder.
void LoadRecordTablesAuthoring();
