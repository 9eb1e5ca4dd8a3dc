# Keeps, of a Qt Linguist file read from standard input, only the contexts
# named on the command line: Qt's own words that the program shows.
#
# perl qtwords.pl CONTEXT... < full.ts > trimmed.ts
use strict;
use warnings;

my %keep = map { $_ => 1 } @ARGV;
local $/;
my $ts = <STDIN>;
$ts =~ s{<context>\s*<name>([^<]*)</name>.*?</context>\s*}{$keep{$1} ? $& : ''}gse;
print $ts;
