-- Shipped snippets and insert helpers.
-- Written by tools/seedgen/generate.mjs; edit its inputs, not this file.

INSERT INTO TSnippets (IDSnippet, IDLang, Label, Description, Value, CursorPos) VALUES
(1001, 1, 'Page skeleton', 'A complete page with the caret in the title', '<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title></title>
</head>
<body>

</body>
</html>
', 145),
(1002, 1, 'Style sheet link', 'Links an external style sheet', '<link rel="stylesheet" href="">', 29),
(1003, 1, 'Script file', 'Loads a script file after the page is parsed', '<script src="" defer></script>', 13),
(1004, 1, 'Responsive image', 'A picture with a smaller source for narrow screens', '<picture>
  <source media="(max-width: 600px)" srcset="">
  <img src="" alt="">
</picture>', 70),
(1005, 1, 'Navigation list', 'A navigation bar made of a list of links', '<nav>
  <ul>
    <li><a href=""></a></li>
  </ul>
</nav>', 30),
(1006, 1, 'Form field', 'A labelled text field', '<label for=""></label>
<input type="text" id="" name="">', 12),
(2001, 2, 'Media query', 'Rules for narrow screens', '@media (max-width: 600px) {
  
}', 30),
(2002, 2, 'Grid container', 'A grid of equal columns with a gap', 'display: grid;
grid-template-columns: repeat(3, 1fr);
gap: 1rem;', 64),
(2003, 2, 'Flex row', 'Items in a row, centred on the cross axis', 'display: flex;
align-items: center;
gap: 1rem;', 46),
(2004, 2, 'Font face', 'Declares a web font', '@font-face {
  font-family: "";
  src: url("") format("woff2");
}', 29),
(2005, 2, 'Custom property', 'A variable on the root element', ':root {
  --: ;
}', 12),
(3001, 3, 'Arrow function', 'A named arrow function', 'const  = () => {
};', 6),
(3002, 3, 'Event listener', 'Runs code when an element is clicked', 'element.addEventListener("click", (event) => {
  
});', 49),
(3003, 3, 'Fetch JSON', 'Reads JSON from an address', 'const response = await fetch("");
const data = await response.json();', 30),
(3004, 3, 'For of loop', 'Walks the items of a list', 'for (const item of ) {
}', 19),
(3005, 3, 'Document ready', 'Runs code once the page is parsed', 'document.addEventListener("DOMContentLoaded", () => {
  
});', 56),
(5001, 5, 'PHP block', 'Opens and closes PHP code', '<?php  ?>', 6),
(5002, 5, 'Echo', 'Prints a value', '<?=  ?>', 4),
(5003, 5, 'foreach', 'Walks an array with its keys', 'foreach ($ as $key => $value) {
}', 10),
(5004, 5, 'Function', 'A function with a typed result', 'function (): void
{
}', 9),
(5005, 5, 'Escaped output', 'Prints a value safely inside HTML', '<?= htmlspecialchars(, ENT_QUOTES, ''UTF-8'') ?>', 21),
(8001, 8, 'Main guard', 'Runs code only when the file is started', 'if __name__ == "__main__":
    ', 31),
(8002, 8, 'Function', 'A function with a docstring', 'def ():
    """"""
', 4),
(8003, 8, 'With open', 'Reads a text file', 'with open(, encoding="utf-8") as f:
    text = f.read()', 10),
(11001, 11, 'Page skeleton', 'An HTML 4.01 page with the caret in the title', '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://www.w3.org/TR/html4/strict.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title></title>
</head>
<body>

</body>
</html>
', 180),
(11002, 11, 'Style sheet link', 'Links an external style sheet', '<link rel="stylesheet" type="text/css" href="">', 45),
(11003, 11, 'Script file', 'Loads a script file', '<script type="text/javascript" src=""></script>', 36),
(11004, 11, 'Table', 'A table with a header row', '<table>
<tr><th></th></tr>
<tr><td></td></tr>
</table>', 16),
(13001, 13, 'Page skeleton', 'An XHTML 1.0 page with the caret in the title', '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="en" lang="en">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<title></title>
</head>
<body>

</body>
</html>
', 262),
(13002, 13, 'Style sheet link', 'Links an external style sheet', '<link rel="stylesheet" type="text/css" href="" />', 45),
(13003, 13, 'Line break', 'A self-closed line break', '<br />', -1),
(13004, 13, 'Image', 'A self-closed image with its text', '<img src="" alt="" />', 10);
INSERT INTO TSnippets (IDSnippet, IDLang, Label, Description, Value, CursorPos)
    SELECT IDSnippet + 11000, 12, Label, Description, Value, CursorPos FROM TSnippets WHERE IDLang = 1;
INSERT INTO TSnippets (IDSnippet, IDLang, Label, Description, Value, CursorPos)
    SELECT IDSnippet + 12000, 14, Label, Description, Value, CursorPos FROM TSnippets WHERE IDLang = 2;

INSERT INTO THelpers (IDHelper, IDLang, Identifier, Label, Description) VALUES
(11, 1, 1, 'Link', 'Inserts a link to a page or file'),
(12, 1, 2, 'Target', 'Sets the window or frame a link opens in'),
(13, 1, 3, 'E-mail link', 'Inserts a link that writes an e-mail'),
(51, 5, 1, 'Link', 'Inserts a link to a page or file'),
(52, 5, 2, 'Target', 'Sets the window or frame a link opens in'),
(53, 5, 3, 'E-mail link', 'Inserts a link that writes an e-mail'),
(111, 11, 1, 'Link', 'Inserts a link to a page or file'),
(112, 11, 2, 'Target', 'Sets the window or frame a link opens in'),
(113, 11, 3, 'E-mail link', 'Inserts a link that writes an e-mail'),
(121, 12, 1, 'Link', 'Inserts a link to a page or file'),
(122, 12, 2, 'Target', 'Sets the window or frame a link opens in'),
(123, 12, 3, 'E-mail link', 'Inserts a link that writes an e-mail'),
(131, 13, 1, 'Link', 'Inserts a link to a page or file'),
(132, 13, 2, 'Target', 'Sets the window or frame a link opens in'),
(133, 13, 3, 'E-mail link', 'Inserts a link that writes an e-mail');
