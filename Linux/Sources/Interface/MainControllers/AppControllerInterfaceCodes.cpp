#include "AppController.h"
#include "DispatchTable.h"

namespace
{

const SDispatchEntry kEntries[] = {
    {0, EDP_Nothing, "", "", nullptr},
};

} // namespace

const SDispatchTable& InterfaceCodesTable()
{
    static const SDispatchTable table{kEntries, 0, 0};
    return table;
}
