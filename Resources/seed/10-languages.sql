-- Languages of the editor: lexer, file patterns, folding and list order.
-- Written by tools/seedgen/generate.mjs; edit its inputs, not this file.

INSERT INTO TEditorLangs (IDLang, LangName, Lexer, FilePattern, Folds, StyleBits, DisplayPos, ShortName) VALUES
(1, 'HTML', 4, '*.html;*.htm;*.shtml;*.xhtml', 49, 7, 0, 'HTML'),
(2, 'CSS', 38, '*.css', 1, 5, 4, 'CSS'),
(3, 'JavaScript', 3, '*.js;*.mjs;*.json', 5, 5, 6, 'JS'),
(4, 'XML', 5, '*.xml;*.xsl;*.xslt;*.svg;*.rss', 17, 7, 7, 'XML'),
(5, 'PHP', 69, '*.php;*.phtml;*.php5;*.inc', 49, 7, 8, 'PHP'),
(6, 'Ruby', 22, '*.rb;*.rbw;*.rake;Rakefile;Gemfile', 1, 6, 9, 'Ruby'),
(7, 'Perl', 6, '*.pl;*.pm;*.cgi;*.t', 1, 7, 10, 'Perl'),
(8, 'Python', 2, '*.py;*.pyw', 192, 5, 11, 'Python'),
(9, 'C++', 3, '*.c;*.cc;*.cpp;*.cxx;*.h;*.hh;*.hpp;*.hxx', 5, 5, 12, 'C++'),
(10, 'Text', 1, '*.txt;*.*', 0, 5, 13, 'Text'),
(11, 'HTML 4.01', 4, '', 49, 7, 1, 'HTML 4'),
(12, 'HTML 5', 4, '', 49, 7, 2, 'HTML5'),
(13, 'XHTML 1', 4, '', 49, 7, 3, 'XHTML'),
(14, 'CSS 3', 38, '', 1, 5, 5, 'CSS3');
