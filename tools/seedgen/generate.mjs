// Writes the SQL content files of the seed settings database and the two
// bundled colour themes from the hand-kept inputs and the pinned data
// packages. Same inputs, same bytes. Nothing is written unless every output
// was made and passed its checks.
import { readFileSync, writeFileSync, renameSync, mkdirSync, rmSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { htmlElementAttributes } from 'html-element-attributes';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..');
const inputs = join(here, 'inputs');
const dataDir = join(here, 'node_modules', '@vscode', 'web-custom-data', 'data');

const APP_NAME = 'Quenbrook Loomwright';
const CSS_WIDE_VALUES = ['inherit', 'initial', 'unset', 'revert'];
const EXTRA_NAMES = {
    BookmarksIndicator: 'Bookmarks',
    Caret: 'Caret',
    CssHighlighted: 'Highlighted CSS rule',
    FoldingMargin: 'Folding margin',
    LineNumbersMargin: 'Line numbers',
};
const ROW_RANGE = 100000;
const CHUNK = 400;

class InputError extends Error {
    constructor(file, entry, message) {
        super(`${file}: ${entry}: ${message}`);
    }
}

// ---- reading inputs --------------------------------------------------------

function readJson(path) {
    const name = relative(here, path);
    let text;
    try {
        text = readFileSync(path, 'utf8');
    } catch (e) {
        throw new InputError(name, '(file)', e.message);
    }
    try {
        return JSON.parse(text);
    } catch (e) {
        throw new InputError(name, '(file)', e.message);
    }
}

function readWords(name) {
    const path = join(inputs, name);
    const text = readFileSync(path, 'utf8');
    const words = text.split('\n').filter((w) => w !== '');
    for (const w of words) {
        if (/\s/.test(w)) throw new InputError(`inputs/${name}`, w, 'a word holds white space');
    }
    return words;
}

function expect(cond, file, entry, message) {
    if (!cond) throw new InputError(file, entry, message);
}

function isText(v) {
    return typeof v === 'string';
}

function isInt(v) {
    return Number.isInteger(v);
}

// A usable list entry: a non-empty name without white space.
function usable(name) {
    return isText(name) && name !== '' && !/\s/.test(name);
}

function unique(list) {
    return [...new Set(list)];
}

// ---- output checks ---------------------------------------------------------

function checkList(where, list) {
    const seen = new Set();
    for (const name of list) {
        if (!isText(name) || name === '') throw new Error(`refusing output: ${where} holds an empty name`);
        if (/\s/.test(name)) throw new Error(`refusing output: ${where} holds "${name}" with white space`);
        if (seen.has(name)) throw new Error(`refusing output: ${where} holds "${name}" twice`);
        seen.add(name);
    }
}

// ---- SQL text --------------------------------------------------------------

function sqlValue(v) {
    if (isInt(v)) return String(v);
    if (isText(v)) return `'${v.replace(/'/g, "''")}'`;
    throw new Error(`refusing output: value ${JSON.stringify(v)} is neither a number nor a text`);
}

function insertRows(table, columns, rows) {
    let out = '';
    for (let i = 0; i < rows.length; i += CHUNK) {
        const part = rows.slice(i, i + CHUNK);
        out += `INSERT INTO ${table} (${columns.join(', ')}) VALUES\n`;
        out += part.map((r) => `(${r.map(sqlValue).join(', ')})`).join(',\n');
        out += ';\n';
    }
    return out;
}

// Copies a language's rows to another language, shifting every key column.
function copyRows(table, columns, keyColumns, langColumn, from, to, offset) {
    const select = columns.map((c) => {
        if (c === langColumn) return String(to);
        if (keyColumns.includes(c)) return `${c} + ${offset}`;
        return c;
    });
    return `INSERT INTO ${table} (${columns.join(', ')})\n    SELECT ${select.join(', ')} FROM ${table} WHERE ${langColumn} = ${from};\n`;
}

function header(what) {
    return `-- ${what}\n-- Written by tools/seedgen/generate.mjs; edit its inputs, not this file.\n\n`;
}

// ---- languages -------------------------------------------------------------

function loadLanguages() {
    const file = 'inputs/languages.json';
    const langs = readJson(join(inputs, 'languages.json'));
    expect(Array.isArray(langs), file, '(root)', 'expected an array');
    const ids = new Set();
    const positions = new Set();
    for (const l of langs) {
        const entry = l && l.name ? l.name : JSON.stringify(l);
        expect(isInt(l.id) && isText(l.name) && isText(l.short) && isInt(l.lexer), file, entry, 'needs id, name, short, lexer');
        expect(isText(l.patterns) && isInt(l.styleBits) && isInt(l.folds) && isInt(l.displayPos), file, entry,
            'needs patterns, styleBits, folds, displayPos');
        expect(!ids.has(l.id), file, entry, 'id used twice');
        expect(!positions.has(l.displayPos), file, entry, 'display position used twice');
        ids.add(l.id);
        positions.add(l.displayPos);
    }
    return langs;
}

function languagesSql(langs) {
    const rows = langs.map((l) => [l.id, l.name, l.lexer, l.patterns, l.folds, l.styleBits, l.displayPos, l.short]);
    return header('Languages of the editor: lexer, file patterns, folding and list order.') +
        insertRows('TEditorLangs',
            ['IDLang', 'LangName', 'Lexer', 'FilePattern', 'Folds', 'StyleBits', 'DisplayPos', 'ShortName'], rows);
}

// ---- style types, style tables, extra colours --------------------------------

function colour(hex, file, entry) {
    expect(isText(hex) && /^#[0-9A-Fa-f]{6}$/.test(hex), file, entry, `bad colour ${JSON.stringify(hex)}`);
    const r = parseInt(hex.slice(1, 3), 16);
    const g = parseInt(hex.slice(3, 5), 16);
    const b = parseInt(hex.slice(5, 7), 16);
    return r + g * 0x100 + b * 0x10000;
}

function loadPalette(palettes, key) {
    const file = 'inputs/palettes.json';
    const p = palettes[key];
    expect(p && p.roles && p.extras && isText(p.title), file, key, 'needs title, roles and extras');
    const roles = {};
    for (const [role, v] of Object.entries(p.roles)) {
        expect(Array.isArray(v) && v.length === 3 && isInt(v[2]), file, `${key}.${role}`, 'expected [fg, bg, style]');
        roles[role] = { fg: colour(v[0], file, `${key}.${role}`), bg: colour(v[1], file, `${key}.${role}`), style: v[2] };
    }
    const extras = {};
    for (const name of Object.keys(EXTRA_NAMES)) {
        const v = p.extras[name];
        expect(Array.isArray(v) && v.length === 2, file, `${key}.${name}`, 'expected [fg, bg]');
        extras[name] = { fg: colour(v[0], file, `${key}.${name}`), bg: colour(v[1], file, `${key}.${name}`) };
    }
    return { title: p.title, roles, extras };
}

function loadLexers() {
    const file = 'inputs/lexer-styles.json';
    const lexers = readJson(join(inputs, 'lexer-styles.json'));
    for (const [lexer, slots] of Object.entries(lexers)) {
        for (const [slot, v] of Object.entries(slots)) {
            const n = Number(slot);
            expect(isInt(n) && n >= 0 && n < 128 && (n < 32 || n > 39), file, `${lexer}.${slot}`,
                'slot must be 0-127 outside the predefined styles 32-39');
            expect(Array.isArray(v) && v.length === 2 && usable(v[0]) && usable(v[1]), file, `${lexer}.${slot}`,
                'expected [style name, kind]');
        }
        expect(slots['0'], file, lexer, 'slot 0 has no style');
    }
    return lexers;
}

// Style types by language, and every language's style table.
function buildStyles(langs, palette) {
    const file = 'inputs/types.json';
    const spec = readJson(join(inputs, 'types.json'));
    const lexers = loadLexers();
    const byId = new Map(langs.map((l) => [l.id, l]));
    const types = [];
    const kindMaps = new Map();
    const tables = new Map();
    for (const lt of spec.languages) {
        const entry = `language ${lt.id}`;
        expect(byId.has(lt.id) && lexers[lt.lexer] && isInt(lt.first) && Array.isArray(lt.types), file, entry,
            'needs a known id and lexer, first and types');
        const own = new Map();
        lt.types.forEach((t, i) => {
            expect(Array.isArray(t) && t.length >= 3 && t.every(isText), file, `${entry} type ${i}`,
                'expected [name, role, kinds...]');
            const [name, role, ...kinds] = t;
            expect(palette.roles[role], file, `${entry} ${name}`, `unknown palette role ${role}`);
            const index = lt.first + i;
            types.push({ index, name, role, lang: lt.id });
            for (const k of kinds) {
                expect(!own.has(k), file, `${entry} ${name}`, `kind ${k} painted twice`);
                own.set(k, index);
            }
        });
        const parent = lt.inherit ? kindMaps.get(lt.inherit) : null;
        expect(!lt.inherit || parent, file, entry, 'inherits from a language listed later');
        const resolve = (kind) => {
            if (own.has(kind)) return own.get(kind);
            if (parent && parent.has(kind)) return parent.get(kind);
            const suffix = kind.includes(':') ? kind.slice(kind.indexOf(':') + 1) : null;
            if (lt.suffixes && suffix && own.has(suffix)) return own.get(suffix);
            return undefined;
        };
        const table = [];
        const used = new Set();
        const limit = 2 ** byId.get(lt.id).styleBits;
        for (const [slot, [styleName, kind]] of Object.entries(lexers[lt.lexer])) {
            const type = resolve(kind);
            expect(type !== undefined, file, `${entry} slot ${slot}`, `no type paints kind ${kind}`);
            expect(Number(slot) < limit, file, `${entry} slot ${slot}`, 'style bits do not reach this style');
            used.add(type);
            table.push({ slot: Number(slot), type, description: styleName });
        }
        for (const index of own.values()) {
            expect(used.has(index), file, `${entry} type ${index}`, 'paints no style of its lexer');
        }
        table.sort((a, b) => a.slot - b.slot);
        kindMaps.set(lt.id, new Map([...(parent || []), ...own]));
        tables.set(lt.id, table);
    }
    const indexes = new Set();
    for (const t of types) {
        expect(!indexes.has(t.index), file, t.name, `TypeIndex ${t.index} used twice`);
        indexes.add(t.index);
    }
    types.sort((a, b) => a.index - b.index);
    const same = Object.entries(spec.sameTable || {}).map(([to, from]) => ({ to: Number(to), from }));
    for (const s of same) expect(tables.has(s.from) && byId.has(s.to), file, `sameTable ${s.to}`, 'unknown language');
    return { types, tables, same };
}

function extraRows(langs) {
    const rows = [];
    for (const l of langs.filter((x) => x.id <= 10)) {
        const names = ['BookmarksIndicator', 'Caret', 'FoldingMargin', 'LineNumbersMargin'];
        if (l.lexer === 38) names.push('CssHighlighted');
        names.sort();
        names.forEach((name, i) => rows.push({ id: l.id * 10 + i + 1, lang: l.id, name }));
    }
    return rows;
}

function stylesSql(styles, extras, palette) {
    let out = header('Style types of the light colour scheme, style tables and extra colours.');
    out += insertRows('TEditorTypes',
        ['IDEditorType', 'IDApp', 'TypeIndex', 'TypeName', 'Foreground', 'Background', 'Fontname', 'Fontsize', 'FontStyle',
            'LetterCase', 'IDLang'],
        styles.types.map((t) => {
            const c = palette.roles[t.role];
            return [t.index + 1, -1, t.index, t.name, c.fg, c.bg, '', 10, c.style, 0, t.lang];
        }));
    const styleColumns = ['IDEditorStyle', 'IDLang', 'StyleIndex', 'IDType', 'Words', 'Description'];
    const rows = [];
    for (const [lang, table] of styles.tables) {
        for (const s of table) rows.push([lang * 1000 + s.slot, lang, s.slot, s.type, 0, s.description]);
    }
    out += insertRows('TEditorStyles', styleColumns, rows);
    for (const s of styles.same) {
        out += copyRows('TEditorStyles', styleColumns, ['IDEditorStyle'], 'IDLang', s.from, s.to, (s.to - s.from) * 1000);
    }
    out += insertRows('TEditorExtraSetts',
        ['IDExtraSett', 'IDLang', 'SettName', 'DisplayName', 'Foreground', 'Background', 'Fontname', 'Fontsize', 'Fontstyle'],
        extras.map((e) => {
            const c = palette.extras[e.name];
            return [e.id, e.lang, e.name, EXTRA_NAMES[e.name], c.fg, c.bg, '', 10, 0];
        }));
    return out;
}

// The colours document in its compact form, members in byte order.
function themeText(styles, extras, palette) {
    const types = styles.types.map((t) => {
        const c = palette.roles[t.role];
        return { background: c.bg, case: 0, fontname: '', fontsize: 10, fontstyle: c.style, foreground: c.fg,
            index: t.index, languageid: t.lang, name: t.name };
    });
    const extraItems = extras.map((e) => {
        const c = palette.extras[e.name];
        return { background: c.bg, displayname: EXTRA_NAMES[e.name], fontname: '', fontsize: 10, fontstyle: 0,
            foreground: c.fg, langid: e.lang, settingname: e.name };
    });
    return JSON.stringify({ applicationname: APP_NAME, extras: extraItems, types }) + '\n';
}

// ---- completion data --------------------------------------------------------

function loadHtmlData() {
    const file = 'browsers.html-data.json';
    const data = readJson(join(dataDir, file));
    expect(Array.isArray(data.tags) && Array.isArray(data.globalAttributes) && Array.isArray(data.valueSets), file,
        '(root)', 'expected tags, globalAttributes and valueSets');
    const valueSets = new Map();
    for (const vs of data.valueSets) {
        expect(isText(vs.name) && Array.isArray(vs.values), file, `valueSet ${vs.name}`, 'expected name and values');
        valueSets.set(vs.name, vs.values.map((v) => {
            expect(v && isText(v.name), file, `valueSet ${vs.name}`, 'a value has no name');
            return v.name;
        }));
    }
    const attrValues = (a, where) => {
        expect(a && isText(a.name), file, where, 'an attribute has no name');
        if (a.values !== undefined) {
            expect(Array.isArray(a.values), file, `${where} ${a.name}`, 'values is not a list');
            return unique(a.values.map((v) => v && v.name).filter(usable));
        }
        if (a.valueSet !== undefined) {
            expect(isText(a.valueSet), file, `${where} ${a.name}`, 'valueSet is not a name');
            return unique((valueSets.get(a.valueSet) || []).filter(usable));
        }
        return [];
    };
    const attributes = (list, where) => {
        const out = new Map();
        for (const a of list) {
            const values = attrValues(a, where);
            if (usable(a.name) && !out.has(a.name)) out.set(a.name, values);
        }
        return out;
    };
    const globals = attributes(data.globalAttributes, 'globalAttributes');
    const tags = new Map();
    for (const t of data.tags) {
        expect(t && isText(t.name), file, 'tags', 'a tag has no name');
        expect(t.attributes === undefined || Array.isArray(t.attributes), file, t.name, 'attributes is not a list');
        expect(t.void === undefined || typeof t.void === 'boolean', file, t.name, 'void is not a flag');
        if (!usable(t.name) || tags.has(t.name)) continue;
        tags.set(t.name, { void: t.void === true, attributes: attributes(t.attributes || [], t.name) });
    }
    return { version: data.version, tags, globals };
}

// The value names the data package leaves to a value type: the colours of
// the colour properties and the boxes of the box properties, by name.
function loadCssValues() {
    const file = 'inputs/css-values.json';
    const spec = readJson(join(inputs, 'css-values.json'));
    for (const list of ['colourProperties', 'colourValues']) {
        expect(Array.isArray(spec[list]) && spec[list].every(usable), file, list, 'expected a list of names');
    }
    expect(spec.propertyValues && typeof spec.propertyValues === 'object', file, 'propertyValues', 'expected an object');
    for (const [name, list] of Object.entries(spec.propertyValues)) {
        expect(Array.isArray(list) && list.every(usable), file, name, 'expected a list of names');
    }
    return (property) => spec.colourProperties.includes(property)
        ? spec.colourValues : (spec.propertyValues[property] || []);
}

function loadCssData() {
    const file = 'browsers.css-data.json';
    const data = readJson(join(dataDir, file));
    const typeValues = loadCssValues();
    expect(Array.isArray(data.properties) && Array.isArray(data.pseudoClasses) && Array.isArray(data.pseudoElements),
        file, '(root)', 'expected properties, pseudoClasses and pseudoElements');
    const properties = new Map();
    for (const p of data.properties) {
        expect(p && isText(p.name), file, 'properties', 'a property has no name');
        expect(p.values === undefined || Array.isArray(p.values), file, p.name, 'values is not a list');
        if (p.name.startsWith('-') || p.status === 'obsolete' || p.status === 'nonstandard') continue;
        if (!usable(p.name) || properties.has(p.name)) continue;
        const values = (p.values || []).map((v) => {
            expect(v && isText(v.name), file, p.name, 'a value has no name');
            return v.name;
        }).filter((v) => usable(v) && !v.startsWith('-'));
        properties.set(p.name, unique([...values, ...typeValues(p.name), ...CSS_WIDE_VALUES]));
    }
    const selectorNames = (list, what) => unique(list.map((s) => {
        expect(s && isText(s.name), file, what, 'an entry has no name');
        return s.name.replace(/^:+/, '').replace(/\(\)$/, '');
    }).filter((n) => usable(n) && !n.startsWith('-'))).sort();
    return {
        properties,
        pseudoClasses: selectorNames(data.pseudoClasses, 'pseudoClasses'),
        pseudoElements: selectorNames(data.pseudoElements, 'pseudoElements'),
    };
}

// HTML: own attributes as rows; global attributes are added to every tag by
// SQL from two temporary tables, so the file does not repeat them per tag.
function htmlCompletionSql(lang, html, copies) {
    const base = lang * ROW_RANGE;
    const tagNames = [...html.tags.keys()];
    checkList(`${lang} keys`, tagNames);
    const globalNames = [...html.globals.keys()];
    const keys = [];
    const params = [];
    const values = [];
    tagNames.forEach((name, t) => {
        const tag = html.tags.get(name);
        keys.push([base + t + 1, lang, name, tag.void ? 1 : 0]);
        for (const [attr, list] of tag.attributes) {
            const id = base + params.length + 1;
            params.push([id, base + t + 1, lang, attr]);
            for (const v of list) values.push([base + values.length + 1, id, base + t + 1, lang, v]);
        }
        const all = unique([...tag.attributes.keys(), ...globalNames]);
        checkList(`${lang} parameters of ${name}`, all);
        for (const attr of all) {
            const list = tag.attributes.has(attr) ? tag.attributes.get(attr) : html.globals.get(attr);
            checkList(`${lang} values of ${name}/${attr}`, list);
        }
    });
    const ownParams = params.length;
    const ownValues = values.length;
    const globalValues = [];
    globalNames.forEach((attr, g) => {
        for (const v of html.globals.get(attr)) globalValues.push([globalValues.length + 1, g + 1, v]);
    });
    const G = globalNames.length;
    const GV = globalValues.length;
    if (ownParams + tagNames.length * G >= ROW_RANGE || ownValues + tagNames.length * GV >= ROW_RANGE) {
        throw new Error(`refusing output: language ${lang} needs more than ${ROW_RANGE} keys`);
    }
    let out = insertRows('TEditorAutoKeywords', ['IDAutoKey', 'IDLang', 'AutoKeyValue', 'SelfClosed'], keys);
    out += insertRows('TEditorAutoParameters', ['IDAutoParam', 'IDAutoKey', 'IDLang', 'Value'], params);
    out += insertRows('TEditorAutoValues', ['IDAutoValue', 'IDParam', 'IDAutoKey', 'IDLang', 'Value'], values);
    out += '\n-- Global attributes: tag t gets key n = ' + `${ownParams} + (t - 1) * ${G} + position` +
        ', and their values\n-- n = ' + `${ownValues} + (t - 1) * ${GV} + position` + '; a tag\'s own attribute of the same name wins.\n';
    out += 'CREATE TEMP TABLE SeedGlobalAttributes (Pos INTEGER PRIMARY KEY, Name TEXT);\n';
    out += insertRows('SeedGlobalAttributes', ['Pos', 'Name'], globalNames.map((n, i) => [i + 1, n]));
    out += 'CREATE TEMP TABLE SeedGlobalValues (Pos INTEGER PRIMARY KEY, AttrPos INTEGER, Value TEXT);\n';
    out += insertRows('SeedGlobalValues', ['Pos', 'AttrPos', 'Value'], globalValues);
    out += `INSERT INTO TEditorAutoParameters (IDAutoParam, IDAutoKey, IDLang, Value)
    SELECT ${base + ownParams} + (k.IDAutoKey - ${base + 1}) * ${G} + g.Pos, k.IDAutoKey, ${lang}, g.Name
    FROM TEditorAutoKeywords k CROSS JOIN SeedGlobalAttributes g
    WHERE k.IDLang = ${lang} AND NOT EXISTS (SELECT 1 FROM TEditorAutoParameters p
        WHERE p.IDAutoParam BETWEEN ${base + 1} AND ${base + ownParams} AND p.IDAutoKey = k.IDAutoKey AND p.Value = g.Name);
INSERT INTO TEditorAutoValues (IDAutoValue, IDParam, IDAutoKey, IDLang, Value)
    SELECT ${base + ownValues} + (p.IDAutoKey - ${base + 1}) * ${GV} + v.Pos, p.IDAutoParam, p.IDAutoKey, ${lang}, v.Value
    FROM TEditorAutoParameters p JOIN SeedGlobalValues v ON v.AttrPos = (p.IDAutoParam - ${base + ownParams + 1}) % ${G} + 1
    WHERE p.IDAutoParam > ${base + ownParams} AND p.IDAutoParam < ${base + ROW_RANGE};
DROP TABLE SeedGlobalAttributes;
DROP TABLE SeedGlobalValues;
`;
    out += completionCopies(lang, copies, true);
    return out;
}

function completionCopies(from, copies, withValues) {
    let out = '';
    for (const to of copies) {
        const offset = (to - from) * ROW_RANGE;
        out += `\n-- ${to} has the same lists.\n`;
        out += copyRows('TEditorAutoKeywords', ['IDAutoKey', 'IDLang', 'AutoKeyValue', 'SelfClosed'], ['IDAutoKey'],
            'IDLang', from, to, offset);
        out += copyRows('TEditorAutoParameters', ['IDAutoParam', 'IDAutoKey', 'IDLang', 'Value'],
            ['IDAutoParam', 'IDAutoKey'], 'IDLang', from, to, offset);
        if (withValues) {
            out += copyRows('TEditorAutoValues', ['IDAutoValue', 'IDParam', 'IDAutoKey', 'IDLang', 'Value'],
                ['IDAutoValue', 'IDParam', 'IDAutoKey'], 'IDLang', from, to, offset);
        }
    }
    return out;
}

// Plain rows for a small list: keys, their parameters and the values of each.
function plainCompletionSql(lang, entries, withValues, copies) {
    const base = lang * ROW_RANGE;
    checkList(`${lang} keys`, entries.map((e) => e.name));
    const keys = [];
    const params = [];
    const values = [];
    entries.forEach((e, k) => {
        keys.push([base + k + 1, lang, e.name, e.void ? 1 : 0]);
        checkList(`${lang} parameters of ${e.name}`, e.params.map((p) => p.name));
        for (const p of e.params) {
            const id = base + params.length + 1;
            params.push([id, base + k + 1, lang, p.name]);
            checkList(`${lang} values of ${e.name}/${p.name}`, p.values);
            for (const v of p.values) values.push([base + values.length + 1, id, base + k + 1, lang, v]);
        }
    });
    if (params.length >= ROW_RANGE || values.length >= ROW_RANGE) {
        throw new Error(`refusing output: language ${lang} needs more than ${ROW_RANGE} keys`);
    }
    let out = insertRows('TEditorAutoKeywords', ['IDAutoKey', 'IDLang', 'AutoKeyValue', 'SelfClosed'], keys);
    out += insertRows('TEditorAutoParameters', ['IDAutoParam', 'IDAutoKey', 'IDLang', 'Value'], params);
    if (withValues) {
        out += insertRows('TEditorAutoValues', ['IDAutoValue', 'IDParam', 'IDAutoKey', 'IDLang', 'Value'], values);
    }
    return out + completionCopies(lang, copies, withValues);
}

function html4Entries(html) {
    const file = 'html-element-attributes';
    const elements = readWords('html4-elements.txt');
    const voids = new Set(readWords('html4-void.txt'));
    const common = readWords('html4-common-attributes.txt');
    for (const v of voids) expect(elements.includes(v), 'inputs/html4-void.txt', v, 'not an HTML 4.01 element');
    return elements.map((name) => {
        const own = htmlElementAttributes[name] || [];
        expect(Array.isArray(own), file, name, 'expected a list of attribute names');
        const modern = html.tags.get(name);
        const names = unique([...own.filter(usable), ...common]);
        const params = names.map((attr) => {
            let values = [];
            if (modern && modern.attributes.has(attr)) values = modern.attributes.get(attr);
            else if (modern && html.globals.has(attr)) values = html.globals.get(attr);
            return { name: attr, values };
        });
        return { name, void: voids.has(name), params };
    });
}

// ---- keywords ----------------------------------------------------------------

function keywordSets(html, css, html4) {
    const js = readWords('keywords/javascript.txt');
    const embedded = {
        1: js,
        2: readWords('keywords/vbscript.txt'),
        3: readWords('keywords/python.txt'),
        4: readWords('keywords/php.txt'),
        5: readWords('keywords/sgml.txt'),
    };
    const htmlNames = unique([...html.tags.keys(), ...[...html.tags.values()].flatMap((t) => [...t.attributes.keys()]),
        ...html.globals.keys()]).sort();
    const html4Names = unique([...html4.map((e) => e.name), ...html4.flatMap((e) => e.params.map((p) => p.name))]).sort();
    const php = readWords('keywords/php.txt');
    return [
        { lang: 1, sets: { 0: htmlNames, ...embedded }, copies: [12] },
        { lang: 2, sets: { 0: [...css.properties.keys()].sort(), 1: css.pseudoClasses, 4: css.pseudoElements }, copies: [14] },
        { lang: 3, sets: { 0: js, 1: readWords('keywords/javascript-globals.txt') }, copies: [] },
        { lang: 5, sets: { 0: php, 4: php }, copies: [] },
        { lang: 6, sets: { 0: readWords('keywords/ruby.txt') }, copies: [] },
        { lang: 7, sets: { 0: readWords('keywords/perl.txt') }, copies: [] },
        { lang: 8, sets: { 0: readWords('keywords/python.txt'), 1: readWords('keywords/python-builtins.txt') }, copies: [] },
        { lang: 9, sets: { 0: readWords('keywords/cpp.txt'), 1: readWords('keywords/cpp-types.txt') }, copies: [] },
        { lang: 11, sets: { 0: html4Names, ...embedded }, copies: [13] },
    ];
}

function keywordsSql(all) {
    let out = header('Keyword sets the lexers colour, per language.');
    const setRows = [];
    const wordRows = [];
    for (const { lang, sets } of all) {
        let n = 0;
        for (const [index, words] of Object.entries(sets)) {
            checkList(`${lang} keyword set ${index}`, words);
            const idKey = lang * 100 + Number(index);
            setRows.push([idKey, lang, Number(index)]);
            for (const w of words) wordRows.push([lang * ROW_RANGE + ++n, idKey, w]);
        }
    }
    out += insertRows('TEditorKeywords', ['IDKey', 'IDLang', 'KeyIndex'], setRows);
    out += insertRows('TEditorKeywordsValues', ['IDKeywordValue', 'IDKey', 'Value'], wordRows);
    for (const { lang, copies } of all) {
        for (const to of copies) {
            out += `\n-- ${to} has the same sets.\n`;
            out += copyRows('TEditorKeywords', ['IDKey', 'IDLang', 'KeyIndex'], ['IDKey'], 'IDLang', lang, to, (to - lang) * 100);
            out += `INSERT INTO TEditorKeywordsValues (IDKeywordValue, IDKey, Value)\n    SELECT IDKeywordValue + ${(to - lang) * ROW_RANGE}, IDKey + ${(to - lang) * 100}, Value FROM TEditorKeywordsValues\n    WHERE IDKey BETWEEN ${lang * 100} AND ${lang * 100 + 99};\n`;
        }
    }
    return out;
}

// ---- snippets and helpers ----------------------------------------------------

function snippetsSql() {
    const file = 'inputs/snippets.json';
    const spec = readJson(join(inputs, 'snippets.json'));
    const helpers = readJson(join(inputs, 'helpers.json'));
    const columns = ['IDSnippet', 'IDLang', 'Label', 'Description', 'Value', 'CursorPos'];
    let out = header('Shipped snippets and insert helpers.');
    const firstOf = new Map();
    const rows = [];
    const copies = [];
    for (const [langText, set] of Object.entries(spec.languages)) {
        const lang = Number(langText);
        expect(Array.isArray(spec.sets[set]), file, set, 'unknown snippet set');
        if (firstOf.has(set)) {
            copies.push([firstOf.get(set), lang]);
            continue;
        }
        firstOf.set(set, lang);
        checkList(`${set} snippet labels`, spec.sets[set].map((s) => s[0].replace(/ /g, '_')));
        spec.sets[set].forEach((s, i) => {
            expect(Array.isArray(s) && s.length === 3 && s.every(isText), file, `${set} ${i}`, 'expected [label, description, value]');
            const [label, description, marked] = s;
            expect(/^[\t\n\x20-\x7e]*$/.test(label + description + marked), file, `${set} ${label}`, 'not ASCII');
            const at = marked.indexOf('@@');
            expect(marked.indexOf('@@', at + 1) < 0 || at < 0, file, `${set} ${label}`, 'more than one caret mark');
            const value = marked.replace('@@', '');
            rows.push([lang * 1000 + i + 1, lang, label, description, value, at < 0 ? -1 : at]);
        });
    }
    out += insertRows('TSnippets', columns, rows);
    for (const [from, to] of copies) {
        out += copyRows('TSnippets', columns, ['IDSnippet'], 'IDLang', from, to, (to - from) * 1000);
    }
    const helperRows = [];
    for (const lang of helpers.languages) {
        for (const h of helpers.helpers) {
            expect(Array.isArray(h) && isInt(h[0]) && isText(h[1]) && isText(h[2]), 'inputs/helpers.json', String(h),
                'expected [identifier, label, description]');
            helperRows.push([lang * 10 + h[0], lang, h[0], h[1], h[2]]);
        }
    }
    out += '\n' + insertRows('THelpers', ['IDHelper', 'IDLang', 'Identifier', 'Label', 'Description'], helperRows);
    return out;
}

// ---- main ----------------------------------------------------------------------

function build() {
    const langs = loadLanguages();
    const palettes = readJson(join(inputs, 'palettes.json'));
    const light = loadPalette(palettes, 'light');
    const midnight = loadPalette(palettes, 'midnight');
    for (const role of Object.keys(light.roles)) {
        expect(midnight.roles[role], 'inputs/palettes.json', `midnight.${role}`, 'role missing');
    }
    const styles = buildStyles(langs, light);
    const extras = extraRows(langs);
    const html = loadHtmlData();
    const css = loadCssData();
    const html4 = html4Entries(html);
    const cssEntries = [...css.properties].map(([name, values]) => ({
        name, void: false, params: values.map((v) => ({ name: v, values: [] })),
    }));
    const seed = join(repo, 'Resources', 'seed');
    const themes = join(repo, 'Resources', 'ColorSchemes');
    return [
        [join(seed, '10-languages.sql'), languagesSql(langs)],
        [join(seed, '20-styles.sql'), stylesSql(styles, extras, light)],
        [join(seed, '30-keywords.sql'), keywordsSql(keywordSets(html, css, html4))],
        [join(seed, '40-completion-html.sql'),
            header('Completion lists of HTML and HTML 5: tags, their attributes and attribute values.') +
            htmlCompletionSql(1, html, [12])],
        [join(seed, '41-completion-html4.sql'),
            header('Completion lists of HTML 4.01 and XHTML 1.') + plainCompletionSql(11, html4, true, [13])],
        [join(seed, '45-completion-css.sql'),
            header('Completion lists of CSS and CSS 3: properties and their values.') +
            plainCompletionSql(2, cssEntries, false, [14])],
        [join(seed, '50-snippets.sql'), snippetsSql()],
        [join(themes, `${light.title}.lwct`), themeText(styles, extras, light)],
        [join(themes, `${midnight.title}.lwct`), themeText(styles, extras, midnight)],
    ];
}

function writeAll(outputs) {
    const temps = [];
    try {
        for (const [path, text] of outputs) {
            mkdirSync(dirname(path), { recursive: true });
            writeFileSync(`${path}.tmp`, text);
            temps.push(path);
        }
    } catch (e) {
        for (const path of temps) rmSync(`${path}.tmp`, { force: true });
        throw e;
    }
    for (const path of temps) renameSync(`${path}.tmp`, path);
}

try {
    const outputs = build();
    writeAll(outputs);
    for (const [path, text] of outputs) console.log(`${relative(repo, path)}: ${text.length} bytes`);
} catch (e) {
    console.error(`seedgen: ${e.message}`);
    process.exit(1);
}
