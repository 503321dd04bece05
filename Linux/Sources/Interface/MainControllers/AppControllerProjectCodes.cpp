#include "AppController.h"
#include "DispatchTable.h"

namespace
{

const SDispatchEntry kEntries[] = {
    {0, EDP_Nothing, "", "", nullptr},
};

} // namespace

const SDispatchTable& ProjectCodesTable()
{
    static const SDispatchTable table{kEntries, 0, 0};
    return table;
}
