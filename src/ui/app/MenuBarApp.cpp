/*
 * Builds a menu bar without a parent that holds an Edit menu with two actions; the constructor
 * fills it through Untitled0, and each item gets an object name so it can be found by that name.
 */
#include "ui/app/MenuBarApp.h"

#include <QAction>
#include <QMenu>

MenuBarApp::MenuBarApp() : QMenuBar(nullptr) {
  Untitled0();
}

void MenuBarApp::Untitled0() {
  EditMenu = addMenu("Edit");
  EditMenu->setObjectName("EditMenu");
  VoiceMenu = EditMenu->addAction("Duvedid Editing Panel");
  VoiceMenu->setObjectName("VoiceMenu");
  EditDuvedidBanks = EditMenu->addAction("Duvedid Banks");
  EditDuvedidBanks->setObjectName("EditDuvedidBanks");
}
