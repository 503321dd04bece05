-- Schema of the shared settings database and the rows every new file starts
-- with. Later files of this folder add content; all of them run in name order.
--
-- Each table has one INTEGER PRIMARY KEY: the upgrade matches rows by it and
-- records take new keys from the last inserted row id. Numbers are INTEGER,
-- texts TEXT; values arrive as quoted text and rely on column affinity.
-- No row holds a NULL: the upgrade copies values as text.

CREATE TABLE TGlobalSettings (
    IDGlobal INTEGER PRIMARY KEY,
    GlobalName TEXT,
    GlobalValue TEXT,
    GlobalFormat INTEGER,
    GlobalEncrypt INTEGER
);

CREATE TABLE TEncryptedTables (
    IDTable INTEGER PRIMARY KEY,
    TableName TEXT
);

CREATE TABLE TEncryptedFields (
    IDEncField INTEGER PRIMARY KEY,
    IDEncTable INTEGER,
    FieldName TEXT
);

CREATE TABLE TApplications (
    IDApp INTEGER PRIMARY KEY,
    AppName TEXT,
    AppVersion TEXT,
    UsesCommonEditor INTEGER,
    UsesCommonServers INTEGER,
    UsesCommonProxies INTEGER,
    UsesCommonTemplates INTEGER
);

CREATE TABLE TServers (
    IDServer INTEGER PRIMARY KEY,
    IDApp INTEGER,
    ServerName TEXT,
    Url TEXT,
    ServerUser TEXT,
    ServerPass TEXT,
    Protocol INTEGER,
    localDir TEXT,
    remoteDir TEXT,
    port INTEGER,
    connections INTEGER,
    comment TEXT,
    IDProxy INTEGER,
    PassiveMode INTEGER,
    ModDateSet INTEGER,
    ModDateGet INTEGER
);

CREATE TABLE TProxies (
    IDProxy INTEGER PRIMARY KEY,
    IDApp INTEGER,
    ProxyName TEXT,
    ProxyUrl TEXT,
    ProxyUser TEXT,
    ProxyPass TEXT,
    ProxyPort INTEGER
);

CREATE TABLE TEditorConfig (
    IDEditorConfig INTEGER PRIMARY KEY,
    IDEditorCommon INTEGER,
    IDApp INTEGER,
    ECName TEXT,
    ECValue TEXT,
    ECFormat INTEGER
);

CREATE TABLE TExtraSettings (
    IDExtraSettings INTEGER PRIMARY KEY,
    IDApp INTEGER,
    ESName TEXT,
    ESValue TEXT,
    ESFormat INTEGER
);

CREATE TABLE TConfirmations (
    IDConfirmation INTEGER PRIMARY KEY,
    IDApp INTEGER,
    Target TEXT,
    Type INTEGER
);

CREATE TABLE tWindows (
    IDWin INTEGER PRIMARY KEY,
    IDApp INTEGER,
    wxID INTEGER,
    topPos INTEGER,
    leftPos INTEGER,
    width INTEGER,
    height INTEGER
);

CREATE TABLE TEditorLangs (
    IDLang INTEGER PRIMARY KEY,
    LangName TEXT,
    Lexer INTEGER,
    FilePattern TEXT,
    Folds INTEGER,
    StyleBits INTEGER,
    DisplayPos INTEGER,
    ShortName TEXT
);

CREATE TABLE TEditorStyles (
    IDEditorStyle INTEGER PRIMARY KEY,
    IDLang INTEGER,
    StyleIndex INTEGER,
    IDType INTEGER,
    Words INTEGER,
    Description TEXT
);

CREATE TABLE TEditorTypes (
    IDEditorType INTEGER PRIMARY KEY,
    IDApp INTEGER,
    TypeIndex INTEGER,
    TypeName TEXT,
    Foreground INTEGER,
    Background INTEGER,
    Fontname TEXT,
    Fontsize INTEGER,
    FontStyle INTEGER,
    LetterCase INTEGER,
    IDLang INTEGER
);

CREATE TABLE TEditorExtraSetts (
    IDExtraSett INTEGER PRIMARY KEY,
    IDLang INTEGER,
    SettName TEXT,
    DisplayName TEXT,
    Foreground INTEGER,
    Background INTEGER,
    Fontname TEXT,
    Fontsize INTEGER,
    Fontstyle INTEGER
);

CREATE TABLE TEditorKeywords (
    IDKey INTEGER PRIMARY KEY,
    IDLang INTEGER,
    KeyIndex INTEGER
);

CREATE TABLE TEditorKeywordsValues (
    IDKeywordValue INTEGER PRIMARY KEY,
    IDKey INTEGER,
    Value TEXT
);

CREATE TABLE TEditorAutoKeywords (
    IDAutoKey INTEGER PRIMARY KEY,
    IDLang INTEGER,
    AutoKeyValue TEXT,
    SelfClosed INTEGER
);

CREATE TABLE TEditorAutoParameters (
    IDAutoParam INTEGER PRIMARY KEY,
    IDAutoKey INTEGER,
    IDLang INTEGER,
    Value TEXT
);

CREATE TABLE TEditorAutoValues (
    IDAutoValue INTEGER PRIMARY KEY,
    IDParam INTEGER,
    IDAutoKey INTEGER,
    IDLang INTEGER,
    Value TEXT
);

CREATE TABLE TRecentFiles (
    IDRecent INTEGER PRIMARY KEY,
    IDApp INTEGER,
    IsRemote INTEGER,
    ToShow TEXT,
    ToOpen TEXT
);

CREATE TABLE TRecentProjects (
    IDProject INTEGER PRIMARY KEY,
    IDApp INTEGER,
    ProjectName TEXT,
    ProjectPath TEXT
);

CREATE TABLE TSnippets (
    IDSnippet INTEGER PRIMARY KEY,
    IDLang INTEGER,
    Label TEXT,
    Description TEXT,
    Value TEXT,
    CursorPos INTEGER
);

CREATE TABLE TUserSnippets (
    IDSnippet INTEGER PRIMARY KEY,
    IDLang INTEGER,
    Label TEXT,
    Description TEXT,
    Value TEXT,
    CursorPos INTEGER
);

CREATE TABLE THelpers (
    IDHelper INTEGER PRIMARY KEY,
    IDLang INTEGER,
    Identifier INTEGER,
    Label TEXT,
    Description TEXT
);

CREATE TABLE TTemplates (
    IDTemplate INTEGER PRIMARY KEY,
    IDAPP INTEGER,
    TemplateName TEXT,
    Description TEXT,
    Code TEXT,
    CodeType INTEGER
);

CREATE TABLE TLocalFavorites (
    IDLocalFavorite INTEGER PRIMARY KEY,
    IDApp INTEGER,
    SO INTEGER,
    Url TEXT,
    NickName TEXT
);

CREATE TABLE TRemoteFavorites (
    IDRemoteFavorite INTEGER PRIMARY KEY,
    IDApp INTEGER,
    IDServer INTEGER,
    RemoteFolder TEXT,
    NickName TEXT
);

CREATE TABLE THybridFavorites (
    IDHybridFavorite INTEGER PRIMARY KEY,
    IDApp INTEGER,
    IDLocalFavorite INTEGER,
    IDRemoteFavorite INTEGER,
    NickName TEXT
);

-- System rows. No "MagicNumber": each file gets its own at its first open.
INSERT INTO TGlobalSettings (IDGlobal, GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt)
    VALUES (1, 'DataBaseVersion', '1.0.10', 2, 0);
INSERT INTO TGlobalSettings (IDGlobal, GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt)
    VALUES (2, 'UsesPassword', '0', 0, 0);

-- Only passwords are encrypted.
INSERT INTO TEncryptedTables (IDTable, TableName) VALUES (1, 'TServers');
INSERT INTO TEncryptedTables (IDTable, TableName) VALUES (2, 'TProxies');
INSERT INTO TEncryptedFields (IDEncField, IDEncTable, FieldName) VALUES (1, 1, 'ServerPass');
INSERT INTO TEncryptedFields (IDEncField, IDEncTable, FieldName) VALUES (2, 2, 'ProxyPass');
