/*
 * Appends three parts in the pane's order, so an entry's position is its row number; a language
 * with 5 style types has "General" at row 5.
 */
#include "PaneRows.h"

std::vector<std::string> PaneRows(SqlFile& seed, int idLang)
{
    const std::string id = std::to_string(idLang);
    std::vector<std::string> rows = seed.Column("SELECT TypeName FROM TEditorTypes WHERE IDLang=" + id + " ORDER BY TypeIndex");
    rows.push_back("General");
    for (const std::string& name :
         seed.Column("SELECT SettName FROM TEditorExtraSetts WHERE IDLang=" + id + " ORDER BY SettName"))
        rows.push_back(name);
    return rows;
}
