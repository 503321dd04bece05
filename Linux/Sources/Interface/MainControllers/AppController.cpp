#include "AppController.h"

#include "MasterBinder.h"

AppController::AppController() = default;

AppController::~AppController() = default;

void AppController::awakeFromNib()
{
    MasterBinder::GetInstance()->SetInterfacePointer(this);
    MasterBinder::GetInstance()->InitPostInterface();
}

void AppController::setMainLanguage(const std::string& name)
{
    m_pMainLanguage = name;
    m_bMainLanguageSet = true;
}
