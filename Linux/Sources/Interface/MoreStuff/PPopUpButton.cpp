#include "PPopUpButton.h"

#include <gtk/gtk.h>

namespace
{
const char* const kFollowedKey = "lw-choices-followed";

gboolean IsSeparatorRow(GtkTreeModel* pModel, GtkTreeIter* pIter, gpointer)
{
    if (gtk_tree_model_get_n_columns(pModel) < 1 || gtk_tree_model_get_column_type(pModel, 0) != G_TYPE_STRING)
        return FALSE;
    gchar* pszText = nullptr;
    gtk_tree_model_get(pModel, pIter, 0, &pszText, -1);
    const bool bSeparator = pszText != nullptr && PPopUpButton::IsSeparator(wxString::FromUTF8(pszText));
    g_free(pszText);
    return bSeparator ? TRUE : FALSE;
}

void PopUpShownChanged(GObject* pCombo, GParamSpec*, gpointer pButton)
{
    gboolean bShown = FALSE;
    g_object_get(pCombo, "popup-shown", &bShown, nullptr);
    if (bShown)
        static_cast<PPopUpButton*>(pButton)->OnPopUpShown();
}

void MenuActivated(GtkWidget*, const gchar* pszPath, gpointer pButton)
{
    GtkTreePath* pPath = pszPath != nullptr ? gtk_tree_path_new_from_string(pszPath) : nullptr;
    if (pPath == nullptr)
        return;
    const int iIndex = gtk_tree_path_get_depth(pPath) == 1 ? gtk_tree_path_get_indices(pPath)[0] : -1;
    gtk_tree_path_free(pPath);
    static_cast<PPopUpButton*>(pButton)->OnEntryActivated(iIndex);
}
} // namespace

PPopUpButton::PPopUpButton(wxWindow* pParent, wxWindowID id) : wxChoice(pParent, id)
{
    auto* pCombo = GTK_COMBO_BOX(GetHandle());
    gtk_combo_box_set_row_separator_func(pCombo, &IsSeparatorRow, nullptr, nullptr);
    g_signal_connect(pCombo, "notify::popup-shown", G_CALLBACK(&PopUpShownChanged), this);
}

void PPopUpButton::SetSelection(int n)
{
    if (n >= 0 && static_cast<unsigned int>(n) < GetCount() && IsSeparator(GetString(static_cast<unsigned int>(n))))
        return;
    wxChoice::SetSelection(n);
    m_iLastShown = n;
}

// The toolkit draws separator rows as lines that take no choice; should one
// be chosen all the same, the value goes back to what it was and nobody
// hears of it.
bool PPopUpButton::TryBefore(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_CHOICE && event.GetEventObject() == this)
    {
        const int iChosen = GetSelection();
        if (iChosen >= 0 && IsSeparator(GetString(static_cast<unsigned int>(iChosen))))
        {
            wxChoice::SetSelection(m_iLastShown);
            return true;
        }
        m_iLastShown = iChosen;
    }
    return wxChoice::TryBefore(event);
}

// The pop-up's menu exists once it has come up: its entries' choices are
// followed from then on.
void PPopUpButton::OnPopUpShown()
{
    m_iShownAtPopUp = GetSelection();
    AtkObject* pAccessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(GetHandle()));
    GtkWidget* pMenu = pAccessible != nullptr && GTK_IS_ACCESSIBLE(pAccessible)
                           ? gtk_accessible_get_widget(GTK_ACCESSIBLE(pAccessible))
                           : nullptr;
    if (pMenu == nullptr || g_object_get_data(G_OBJECT(pMenu), kFollowedKey) != nullptr ||
        g_signal_lookup("menu-activate", G_OBJECT_TYPE(pMenu)) == 0)
        return;
    g_object_set_data(G_OBJECT(pMenu), kFollowedKey, this);
    g_signal_connect_after(pMenu, "menu-activate", G_CALLBACK(&MenuActivated), this);
}

// The choice of another entry changes the selection, which the toolkit
// reports itself; the entry already shown changes nothing and is reported
// here.
void PPopUpButton::OnEntryActivated(int iIndex)
{
    if (iIndex < 0 || iIndex != m_iShownAtPopUp || iIndex != GetSelection())
        return;
    SendSelectionChangedEvent(wxEVT_CHOICE);
}
