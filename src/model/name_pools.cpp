/*
 * Defines the two name tables that name_pools.h declares. Including that header is needed for
 * linking: a const object at namespace scope is private to its source file unless an extern
 * declaration comes first. Each table must hold exactly the count the header gives: one entry too
 * many fails to compile, while one too few leaves an empty name at the end that firstNameAt or
 * surnameAt would hand out.
 */
#include "model/name_pools.h"

namespace gm {

// The last five entries repeat earlier names, so Jack, Tommy, Danny, Joe and Billy each hold 2 of
// the 145 places. firstNameAt(1) gives Aaron, firstNameAt(141) the second Jack and
// firstNameAt(145) the second Billy; 0 or 146 makes at() throw std::out_of_range. A name added
// here needs totalFirstNames raised with it.
const std::array<std::string_view, totalFirstNames> firstNames = {
    "Aaron", "Adam", "Alan", "Albert", "Alfie", "Andy", "Archie", "Arthur", "Barney", "Barry",
    "Ben", "Bernie", "Big Jim", "Bill", "Billy", "Bob", "Bobby", "Brad", "Brian", "Bruce", "Buster",
    "Calvin", "Carl", "Charlie", "Chris", "Clive", "Colin", "Connor", "Craig", "Curtis", "Dale",
    "Danny", "Darren", "Dave", "Dean", "Declan", "Derek", "Des", "Dexter", "Dom", "Don", "Doug",
    "Duke", "Dwayne", "Eddie", "Elliot", "Ernie", "Errol", "Frank", "Freddie", "Gary", "Gavin",
    "Geoff", "George", "Glen", "Gordon", "Graham", "Greg", "Harry", "Harvey", "Henry", "Ian",
    "Big Al", "Jack", "Jake", "Jamie", "Jason", "Jay", "Jeff", "Jerry", "Jim", "Jimmy", "Joe",
    "Joey", "Johnny", "Josh", "Keith", "Kev", "Kid", "Kyle", "Lance", "Larry", "Lee", "Leon",
    "Lenny", "Lewis", "Lloyd", "Luke", "Mac", "Mad Dog", "Marcus", "Mark", "Marty", "Matt", "Max",
    "Micky", "Neil", "Nick", "Nobby", "Ollie", "Owen", "Pat", "Paul", "Pete", "Phil", "Ray",
    "Reggie", "Rex", "Rick", "Robbie", "Rocky", "Ron", "Ross", "Roy", "Russ", "Ryan", "Sam",
    "Scott", "Sean", "Shane", "Si", "Steady Eddie", "Sonny", "Stan", "Steve", "Stu", "Lucky Len",
    "Ted", "Terry", "Tom", "Tommy", "Tony", "Trevor", "Troy", "Tyrone", "Vince", "Wayne", "Will",
    "Young Sid", "Zack", "Jack", "Tommy", "Danny", "Joe", "Billy",
};

// The last fourteen entries, from the second Smith on, repeat earlier surnames. Those fourteen
// hold 28 of the 220 places, 2 each, and the other 192 surnames hold one each. surnameAt(207) is
// the second Smith and surnameAt(220) the second Murphy.
const std::array<std::string_view, totalSurnames> surnames = {
    "Adams", "Allen", "Armstrong", "Ashworth", "Atkins", "Bailey", "Baker", "Banks", "Barker",
    "Barnes", "Barrett", "Bates", "Baxter", "Bell", "Bennett", "Berry", "Bishop", "Black", "Blake",
    "Bolton", "Booth", "Bowen", "Boyd", "Bradley", "Brennan", "Briggs", "Brooks", "Brown", "Bryant",
    "Buckley", "Burke", "Burns", "Butler", "Byrne", "Caldwell", "Campbell", "Carr", "Carter",
    "Chambers", "Chapman", "Clarke", "Cole", "Collins", "Connolly", "Cook", "Cooper", "Cox",
    "Craven", "Cross", "Cullen", "Curtis", "Dale", "Daniels", "Davies", "Dawson", "Day", "Dean",
    "Dixon", "Doherty", "Doyle", "Duffy", "Duncan", "Dunn", "Edwards", "Ellis", "Evans", "Farrell",
    "Fenton", "Fisher", "Fleming", "Fletcher", "Ford", "Foster", "Fox", "Fraser", "Fuller",
    "Gallagher", "Gardner", "Gibbs", "Gibson", "Gilbert", "Graham", "Grant", "Gray", "Green",
    "Griffin", "Hall", "Hamilton", "Hardy", "Harper", "Harris", "Harrison", "Hart", "Hayes",
    "Hewitt", "Hill", "Hobbs", "Holland", "Holmes", "Hopkins", "Howard", "Hughes", "Hunt", "Hunter",
    "Jackson", "James", "Jenkins", "Johnson", "Jones", "Kane", "Kelly", "Kemp", "Kennedy", "King",
    "Knight", "Lamb", "Lane", "Lawrence", "Lawson", "Lee", "Lewis", "Lloyd", "Lynch", "Marsh",
    "Marshall", "Mason", "Matthews", "McCarthy", "McDonald", "Mills", "Mitchell", "Moore", "Morgan",
    "Morris", "Murphy", "Murray", "Nash", "Nelson", "Newman", "Norris", "O'Brien", "O'Neill",
    "Owen", "Palmer", "Parker", "Parsons", "Payne", "Pearce", "Perry", "Phillips", "Pike", "Porter",
    "Powell", "Price", "Quinn", "Reed", "Reid", "Reynolds", "Rhodes", "Richards", "Riley",
    "Roberts", "Robinson", "Rogers", "Rose", "Russell", "Ryan", "Saunders", "Scott", "Shaw",
    "Sheridan", "Simpson", "Slater", "Smith", "Spencer", "Stephens", "Stone", "Sullivan", "Sutton",
    "Taylor", "Thomas", "Thompson", "Todd", "Tucker", "Turner", "Vaughan", "Wade", "Walker",
    "Wallace", "Walsh", "Ward", "Warren", "Watson", "Webb", "Wells", "West", "White", "Whitfield",
    "Wilkinson", "Williams", "Willis", "Wilson", "Wood", "Wright", "Young", "Yates", "Smith",
    "Jones", "Brown", "Taylor", "Williams", "Wilson", "Davies", "Evans", "Thomas", "Johnson",
    "Walker", "Wright", "Robinson", "Murphy",
};

}  // namespace gm
