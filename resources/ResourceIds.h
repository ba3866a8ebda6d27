#pragma once
// The ids the program shares with its resource tables (menus.def, strings.def,
// accelerators.def, helptables.def, the icons) and the ids of the events it posts
// to itself, each named once. A menu item's id is the command it sends, so menu
// items and commands share one list. Strings are named here as the code loads
// them; a range read in a loop is given by its first and last id.

namespace WindowId {
enum : unsigned long {
    mainFrame = 1000,
    splitCanvas = 1001,
    statusLine = 1002,
    keyTree = 1003,
    valueList = 1004,
    printOptions = 1010,
    binaryEditor = 1011,
    dwordEditor = 1012,
    stringEditor = 1013,
    findDialog = 1014,
    searchProgress = 1015,
};
}

// The windows inside the Find window.
namespace FindId {
enum : unsigned long {
    canvas = 100,
    label = 101,
    text = 102,
    buttonRow = 103,
    findNextButton = 104,
    cancelButton = 105,
    helpButton = 106,
    lookAt = 107,
    keys = 109,
    values = 110,
    data = 111,
    wholeString = 112,
};
}

// The windows inside the search progress window.
namespace SearchProgressId {
enum : unsigned long {
    canvas = 200,
    icon = 201,
    text = 202,
    buttonRow = 203,
    cancelButton = 204,
};
}

// The windows of the value editors, by their ids inside the editor's frame.
namespace EditorId {
enum : unsigned long {
    canvas = 1,
    nameLabel = 100,
    nameField = 101,
    dataLabel = 102,
    dataControl = 103,
    buttonRow = 104,
    okButton = 105,
    cancelButton = 106,
    helpButton = 107,
    dwordEntry = 200,
    hexadecimalButton = 201,
    decimalButton = 202,
    baseGroup = 204,
};
}

namespace MenuId {
enum : unsigned long {
    mainMenu = 1000,
    keyMenu = 1200,
    valueNameMenu = 1210,
    valueDataMenu = 1220,
    computerMenu = 1230,
    emptySpaceMenu = 1240,
    profileMenu = 1250,
    editMenu = 2021,
};
}

namespace CommandId {
enum : unsigned long {
    importRegistryFile = 2001,
    exportRegistryFile = 2002,
    disconnect = 2003,
    print = 2005,
    exit = 2006,
    openProfile = 2007,
    closeProfile = 2008,
    findNext = 2020,
    newKey = 2023,
    newStringValue = 2024,
    newBinaryValue = 2025,
    newDwordValue = 2026,
    deleteSelected = 2027,
    renameSelected = 2028,
    find = 2029,
    statusBar = 2062,
    splitBar = 2063,
    refresh = 2064,
    generalHelp = 2080,
    programInformation = 2082,
    expand = 8000,
    modify = 8100,
    // The separator the value list puts before its Modify item in the Edit menu.
    modifySeparator = 8200,
};
}

namespace AcceleratorId {
enum : unsigned long { mainAccelerators = 1000 };
}

namespace HelpId {
enum : unsigned long {
    helpTable = 33000,
    generalHelpPanel = 34010,
    keysHelpPanel = 34014,
};
}

// The windows of the Print Options dialog, by their ids inside its frame.
namespace PrintOptionsId {
enum : unsigned long {
    canvas = 100,
    printerGroup = 101,
    printerList = 102,
    rangeGroup = 103,
    allBranchesRadio = 104,
    selectedRadio = 105,
    pathEntry = 106,
    buttonRow = 107,
    okButton = 108,
    cancelButton = 109,
    jobPropertiesButton = 110,
    helpButton = 111,
};
}

namespace IconId {
enum : unsigned long {
    program = 1000,
    subKey = 11000,
    selectedSubKey = 11001,
    stringValue = 11002,
    binaryValue = 11003,
    numberValue = 11004,
    otherValue = 11005,
    computer = 11006,
    profile = 11007,
    localPrinter = 11008,
    remotePrinter = 11009,
};
}

namespace StringId {
enum : unsigned long {
    okText = 200,
    cancelText = 201,
    helpText = 202,
    hexadecimalText = 203,
    decimalText = 204,
    baseText = 205,
    nameText = 206,
    dataText = 207,
    binaryEditorTitle = 208,
    stringEditorTitle = 209,
    dwordEditorTitle = 210,
    statusLineFace = 10001,
    statusLineSize = 10002,
    viewFace = 10003,
    viewSize = 10004,
    headingFace = 10005,
    headingSize = 10006,
    dialogFace = 10007,
    dialogSize = 10008,
    computerText = 10101,
    classesRootName = 10102,
    currentUserName = 10103,
    localMachineName = 10104,
    usersName = 10105,
    currentConfigName = 10106,
    dynDataName = 10107,
    systemProfileName = 10108,
    userProfileName = 10109,
    nameHeading = 10110,
    dataHeading = 10111,
    defaultValueName = 10112,
    valueNotSetText = 10113,
    emptyBinaryText = 10114,
    newKeyText = 10115,
    newValueText = 10116,
    noNewKeyTitle = 10120,
    noNewKeyText = 10121,
    deleteKeyTitle = 10122,
    deleteKeyText = 10123,
    deleteValueTitle = 10124,
    deleteValueText = 10125,
    settingsApplication = 10134,
    splitPercentageName = 10135,
    verticalSplitName = 10136,
    statusLineOnName = 10137,
    windowSizeName = 10138,
    collapseText = 10140,
    modifyText = 10141,
    splitHorizontalText = 10145,
    splitVerticalText = 10146,
    invalidBranchText = 10153,
    exportFailedText = 10173,
    exportOfText = 10174,
    importOfText = 10175,
    completedText = 10176,
    exportTitle = 10177,
    importTitle = 10178,
    importFailedText = 10179,
    printOptionsTitle = 10180,
    selectPrinterText = 10181,
    printOkText = 10182,
    printCancelText = 10183,
    jobPropertiesText = 10184,
    printerNameHeading = 10185,
    printerStatusHeading = 10186,
    printerTypeHeading = 10187,
    printerWhereHeading = 10188,
    printerCommentsHeading = 10189,
    printRangeText = 10190,
    allBranchesText = 10191,
    selectedBranchText = 10192,
    defaultQueueText = 10193,
    readyText = 10194,
    pausedText = 10195,
    pendingText = 10196,
    printTitle = 10197,
    spooledText = 10198,
    printFailedText = 10199,
    findTitle = 10200,
    findLabelText = 10201,
    findNextText = 10202,
    findCancelText = 10203,
    lookAtText = 10204,
    lookAtKeysText = 10205,
    lookAtValuesText = 10206,
    lookAtDataText = 10207,
    wholeStringText = 10208,
    findFinishedText = 10209,
    searchingText = 10210,
    findHelpText = 10211,
    helpButtonText = 10211,
    usageErrorText = 10230,
    firstUsageLine = 10231,
    lastUsageLine = 10237,
    usageTitle = 10238,
    helpWindowTitle = 10250,
    helpNotFoundText = 10252,
};
}

namespace EventId {
enum : unsigned long {
    // A notification's id is this base plus its code.
    notifyBase = 0x1000,
    subKeyScanResults = 0x1300,
    findSlice = 0x1310,
};
}
