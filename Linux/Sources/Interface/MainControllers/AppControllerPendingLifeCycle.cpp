/*
 * Gives start-up, closing and package-opening requests empty bodies, so calls return at once and
 * showDailyTips ignores its number.
 */
#include "AppController.h"

void AppController::initAllInitializations() {}

void AppController::showUserAgreementDialog() {}

void AppController::showInitialMenu() {}

void AppController::showDailyTips(int) {}

void AppController::closePreferencesDialog() {}

void AppController::closeOpenFiles() {}

void AppController::unzipMarrowbyTheme(const std::string&) {}

void AppController::unzipLwPlugin(const std::string&) {}
