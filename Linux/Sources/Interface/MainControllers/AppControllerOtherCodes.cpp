#include "AppController.h"
#include "DispatchTable.h"

namespace
{

const SDispatchEntry kNone[] = {
    {0, EDP_Nothing, "", "", nullptr},
};

} // namespace

const SDispatchTable& EditorCodesTable()
{
    static const SDispatchTable table{kNone, 0, 0};
    return table;
}

const SDispatchTable& SettingsCodesTable()
{
    static const SDispatchTable table{kNone, 0, 1};
    return table;
}

const SDispatchTable& ReferenceCodesTable()
{
    static const SDispatchTable table{kNone, 0, 0};
    return table;
}

const SDispatchTable& HelperCodesTable()
{
    static const SDispatchTable table{kNone, 0, 0};
    return table;
}

const SDispatchTable& WebRenderCodesTable()
{
    static const SDispatchTable table{kNone, 0, 0};
    return table;
}

const SDispatchTable& RemoteCodesTable()
{
    static const SDispatchTable table{kNone, 0, 0};
    return table;
}
