#pragma once

// Resource types.
#define RT_TVKUI_CONFIG 21504 // A complete configuration file: the factory default of its kind.

#define IDB_COMMON_IMAGES_LARGE 21763
#define IDB_COMMON_IMAGES_SMALL 21764

// Messages about configuration files. The first four are formats whose %s names the file.
#define IDS_CONFIG_CANNOT_OPEN 21778
#define IDS_CONFIG_FOREIGN 21779
#define IDS_CONFIG_READ_ONLY 21780
#define IDS_CONFIG_BAD_VERSION 21781
#define IDS_CONFIG_READ_CLOSING 21782
#define IDS_CONFIG_READ_ONLY_CLOSING 21783
#define IDS_CONFIG_WRITE_CLOSING 21784
#define IDS_CONFIG_READ_CAPTION 21785
#define IDS_CONFIG_WRITE_CAPTION 21786
#define IDS_CONFIG_FILE_PHRASE 21787

// The two markers are stored in menu files: a host that changes them can no longer read its users' files.
#define IDS_MENU_SEPARATOR_MARKER 21791
#define IDS_MENU_EMPTY_MARKER 21792

// The names of the main menu's standard popups, without mnemonics.
#define IDS_MENU_FILE 21798
#define IDS_MENU_VIEW 21799
#define IDS_MENU_TOOLS 21800
#define IDS_MENU_WINDOW 21801
#define IDS_MENU_HELP 21802

// What stands for Save and Save As while a document is embedded in another.
#define IDS_MENU_UPDATE 21980
#define IDS_MENU_SAVE_COPY_AS 21981

// Formats that take the names of a category and of a command.
#define IDS_DEAD_COMMAND_INVOKED 21973
#define IDS_DEAD_COMMAND_HELP 21974
#define IDS_REMOVE_COMMAND_QUESTION 22038

// In the library's own resources.
#define IDS_TOOLBAR_CATEGORY_NAME 23297
#define IDS_TOOLBAR_CATEGORY_HELP 23298
#define IDS_OPTIONS_POPUP 23299
#define IDS_NAME_AND_TIP_FORMAT 23300
