-- Program settings a new profile starts with. The program registers itself
-- first in a new settings file, under id 1.
--
-- The welcome window follows the user agreement at the first start; its
-- do-not-show-again box sets this to 1.
INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) VALUES (1, 'InitialSituation', '0', 0);
