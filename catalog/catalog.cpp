/*
 * Holds the food catalog as a tree of constant tables and gives access to it. An entry of a menu
 * leads either to a further menu or to a food list; categoryMenu() hands out the root, and
 * entryAt() picks an entry by its number on the way down. allEntries() has collect() walk the same
 * tree and flatten it to one CatalogEntry for each listed food, with a pointer to its row. The
 * tables last as long as the program, so these pointers stay valid. Position in a table decides
 * each number, so the number written in a text must agree with its row.
 */
#include "catalog/catalog.h"

#include "catalog/food_line.h"

namespace vt::catalog {

namespace {

// The tree is built from the leaves up: each list, then the menu that leads to it. The comment
// above each table gives its path of entry numbers and its title.

// 1 Baby foods
constexpr Food kFoods1[] = {
    {"1. Baby food, apple juice", "271"},
    {"2. Baby food, apple sauce", "276"},
    {"3. Baby food, beef", "553"},
    {"4. Baby food, chicken", "82"},
    {"5. Baby food, ham", "527"},
    {"6. Baby food, lamb", "554"},
    {"7. Baby food, orange juice", "213"},
    {"8. Baby food, peaches", "85"},
    {"9. Baby food, pears", "4"},
    {"10. Baby food, turkey", "70"},
    {"11. Baby food, veal", "559"},
    {"12. Baby food, vegetables & beef", "150"},
    {"13. Baby food, vegetables & lamb", "158"},
    {"14. Baby food, vegetables & chicken", "415"},
};
// A FoodList joins the foods with the notes that go with them; the empty braces mean that this
// list has no notes. The array is named without a count beside it, so a row added above is picked
// up by foods.size() and with it by the loop in collect().
constexpr FoodList kList1{kFoods1, {}};

// 2.1 Alcoholic beverages
constexpr Food kFoods2_1[] = {
    {"1. Beer", "529"},   {"2. Daiquiri", "106"},     {"3. Distilled alcohol, 80 proof", "275"},
    {"4. Martini", "91"}, {"5. Dessert wine", "470"}, {"6. Table wine", "177"},
};
// The numbers in the texts are not read here. collect() counts rows, so "4. Martini" gets the
// number 4 because it is the fourth row, not because its text says so. A row put in the middle
// therefore means renumbering the texts of all the rows after it.
constexpr FoodList kList2_1{kFoods2_1, {}};

// 2.2 Coffee, tea, soft drinks, fruit flavored drinks and water
constexpr Food kFoods2_2[] = {
    {"1. Coffee, black", "284"},
    {"2. Club soda", "29"},
    {"3. Cola", "468"},
    {"4. Dr. Pepper", "279"},
    {"5. Diet cola", "279"},
    {"6. Fruit flavored drink", "197"},
    {"7. Fruit flavored diet drink", "293"},
    {"8. Gatorade", "2"},
    {"9. Gingerale", "43"},
    {"10. Lemonade", "342"},
    {"11. Postum", "349"},
    {"12. Root Beer", "37"},
    {"13. Tea", "467"},
    {"14. Water", "138"},
};
// These lines belong to the list as a whole and not to one food. Each row pairs a number with one
// line of text, and the numbers rise by one, 31 to 33, while a single sentence runs on over the
// three rows. New wording has to be split over the rows in the same order.
constexpr NoteLine kNotes2_2[] = {
    {31, "Cream and sugar additions"},
    {32, "to your coffee and tea must"},
    {33, "be added separately."},
};
// This list has notes as its second part. collect() reads only the foods, so the notes do not
// reach allEntries(); a caller that wants them has to come to the FoodList through its menu entry.
constexpr FoodList kList2_2{kFoods2_2, kNotes2_2};

// 2.3 Fruit and vegetable juices
constexpr Food kFoods2_3[] = {
    {"1. Apple cider", "498"},
    {"2. Apple juice, unsweetened", "96"},
    {"3. Apricot nectar with vitamin C", "406"},
    {"4. Grape juice", "502"},
    {"5. Grapefruit juice, unsweetened", "344"},
    {"6. Lemon juice, canned, unsweetened", "291"},
    {"7. Lemon juice", "142"},
    {"8. Lime Juice, fresh", "84"},
    {"9. Orange juice, canned or from conc.", "294"},
    {"10. Orange juice, fresh", "372"},
    {"11. Papaya juice, canned", "217"},
    {"12. Pineapple juice, unsweetened", "312"},
    {"13. Raspberry juice, unsweetened", "430"},
    {"14. Prune juice", "516"},
    {"15. Tomato juice", "545"},
    {"16. Vegetable juice, canned", "207"},
};
// These sixteen rows take the indexes 34 to 49 in the result of allEntries(), after 14 baby foods,
// 6 alcoholic beverages and the 14 rows of list 2.2. One more row in an earlier list moves them
// all, so such an index is no lasting name for a food.
constexpr FoodList kList2_3{kFoods2_3, {}};

// 2 Beverages other than milk (Includes fruit juices)
constexpr MenuEntry kEntries2[] = {
    {"1. Alcoholic beverages", nullptr, &kList2_1},
    {"2. Coffee, tea, soft drinks, fruit flavored drinks and water", nullptr, &kList2_2},
    {"3. Fruit and vegetable juices", nullptr, &kList2_3},
};
// entryAt(kMenu2, 3) gives the juices and entryAt(kMenu2, 4) gives null, since the bound is the
// size of the entries array. The 17 beside the array takes no part in that check, nor in the walk
// of collect().
constexpr Menu kMenu2{kEntries2, 17};

// 3.1 Yeast breads, biscuits, muffins and cornbread
constexpr Food kFoods3_1[] = {
    {"1. Biscuit", "377"},
    {"2. Bun, burger", "83"},
    {"3. Bun, frank", "28"},
    {"4. Cornbread, homemade", "256"},
    {"5. Loaf, cracked wheat", "192"},
    {"6. Loaf, French", "68"},
    {"7. Loaf, Italian", "557"},
    {"8. Loaf, Pumpernickel", "320"},
    {"9. Loaf, Raisin", "531"},
    {"10. Loaf, Rye, light", "36"},
    {"11. Loaf, white, enriched, untoasted", "411"},
    {"12. Loaf, white enriched, toasted", "157"},
    {"13. Loaf, Whole wheat", "124"},
    {"14. Roll, dinner, enriched", "49"},
    {"15. Roll, hard, enriched", "176"},
    {"16. Roll, Hoagie", "113"},
    {"17. Roll, whole wheat", "98"},
    {"18. Muffin, bran", "507"},
    {"19. Muffin, corn", "273"},
    {"20. Muffin, English", "280"},
    {"21. Muffin, plain white", "323"},
    {"22. Pita bread", "490"},
};
// Row 11, the untoasted white loaf with the code 411, also occurs in the record that
// bench/whole_record.cpp builds, as do whole milk (140) and raw egg (560) from lists 7.2 and 11.4.
// That file writes names and codes out by hand, so an edit of these rows does not reach it.
constexpr FoodList kList3_1{kFoods3_1, {}};

// 3.2 Crackers and chips
constexpr Food kFoods3_2[] = {
    {"1. Graham cracker", "172"}, {"2. Melba toast", "360"},
    {"3. Oyster cracker", "25"},  {"4. Ritz", "544"},
    {"5. Rye-krisp", "154"},      {"6. Saltine cracker", "51"},
    {"7. Zwieback", "95"},        {"8. Chips, tortilla with cheese", "435"},
    {"9. Pretzel", "94"},
};
// Two rows share a source line here, and the array order runs across and not down: Graham cracker,
// Melba toast, then Oyster cracker as number 3. A new row has to be placed by that order, or its
// number will not match its position.
constexpr FoodList kList3_2{kFoods3_2, {}};

// 3.3 Pancakes, tortillas, waffles and French toast
constexpr Food kFoods3_3[] = {
    {"1. French toast", "867"},   {"2. Pancake, buckwheat", "141"},
    {"3. Pancake, plain", "556"}, {"4. Tortilla, corn", "974"},
    {"5. Waffle", "165"},
};
constexpr FoodList kList3_3{kFoods3_3, {}};

// 3.4 Pasta
constexpr Food kFoods3_4[] = {
    {"1. Macaroni, enriched", "74"},  {"2. Noodles, egg enriched", "137"},
    {"3. Noodles, chow mein", "139"}, {"4. Pizza with cheese", "335"},
    {"5. Pizza, sausage", "364"},     {"6. Spaghetti, enriched", "163"},
};
constexpr FoodList kList3_4{kFoods3_4, {}};

// 3.5 Bran, grain meals and grain germs
constexpr Food kFoods3_5[] = {
    {"1. Bran, wheat", "474"},
    {"2. Corn meal, enriched, cooked", "78"},
    {"3. Wheat germ, plain", "79"},
    {"4. Wheat germ, sweetened", "117"},
};
// Wheat bran has the code 474 here and again as row 22 of the cold cereals. A food may be listed
// in more than one place, and allEntries() returns an entry for each listing, so a search by code
// can find the same food twice.
constexpr FoodList kList3_5{kFoods3_5, {}};

// 3 Breads, crackers, grain meals, bran, grain germs & pasta
constexpr MenuEntry kEntries3[] = {
    {"1. Yeast breads, biscuits, muffins and cornbread", nullptr, &kList3_1},
    {"2. Crackers and chips", nullptr, &kList3_2},
    {"3. Pancakes, tortillas, waffles and French toast", nullptr, &kList3_3},
    {"4. Pasta", nullptr, &kList3_4},
    {"5. Bran, grain meals and grain germs", nullptr, &kList3_5},
};
// Title and list are paired by hand: entry 4 is pasta because &kList3_4 stands beside that title.
// The compiler accepts the address of any FoodList in its place, so a mix-up would build without
// an error and file the wrong foods under path 3.4.
constexpr Menu kMenu3{kEntries3, 17};

// 4.1 Cold cereals
constexpr Food kFoods4_1[] = {
    {"1. Alpha Bits", "112"},      {"2. Apple Jacks", "260"},
    {"3. 40% Bran flakes", "456"}, {"4. Buc Wheats", "121"},
    {"5. C. W. Post", "30"},       {"6. Cheerios", "39"},
    {"7. Corn Chex", "66"},        {"8. Corn flakes", "204"},
    {"9. Granola", "361"},         {"10. Grape Nuts", "135"},
    {"11. Life", "499"},           {"12. Product 19", "103"},
    {"13. Puffed Wheat", "226"},   {"14. Quaker Natural with Raisins & Dates", "485"},
    {"15. Raisin Bran", "167"},    {"16. Rice Krispies", "288"},
    {"17. Shredded Wheat", "169"}, {"18. Special K", "56"},
    {"19. Total", "536"},          {"20. Trix", "518"},
    {"21. Wheaties", "46"},        {"22. Wheat bran", "474"},
};
// The hot cereals carry the same three lines in a table of their own, numbered 38 to 40 where
// these are 37 to 39. A change of wording has to be made in both tables, and each keeps its own
// numbers.
constexpr NoteLine kNotes4_1[] = {
    {37, "THE MILK, SWEETENERS AND"},
    {38, "FATS WHICH YOU ADD"},
    {39, "MUST BE ENTERED SEPARATELY."},
};
// Some names hold points and digits of their own. In "5. C. W. Post" only the first point ends the
// entry number, and in "3. 40% Bran flakes" another figure follows it, so whatever parts number
// and name has to stop at the first point.
constexpr FoodList kList4_1{kFoods4_1, kNotes4_1};

// 4.2 Hot cereals
constexpr Food kFoods4_2[] = {
    {"1. Cream of Wheat", "409"},  {"2. Farina, instant, enriched", "402"},
    {"3. Farina, regular", "155"}, {"4. Grits, enriched", "185"},
    {"5. Hominy", "309"},          {"6. Oatmeal", "173"},
};
constexpr NoteLine kNotes4_2[] = {
    {38, "THE MILK, SWEETENERS AND"},
    {39, "FATS WHICH YOU ADD"},
    {40, "MUST BE ENTERED SEPARATELY."},
};
constexpr FoodList kList4_2{kFoods4_2, kNotes4_2};

// 4 Cereal
constexpr MenuEntry kEntries4[] = {
    {"1. Cold cereals", nullptr, &kList4_1},
    {"2. Hot cereals", nullptr, &kList4_2},
};
constexpr Menu kMenu4{kEntries4, 17};

// 5 Combination foods and Mexican dishes
constexpr Food kFoods5[] = {
    {"1. Burrito, bean", "249"},
    {"2. Burrito, beef", "245"},
    {"3. Burrito, Taco Bell Supreme", "297"},
    {"4. Carnation Instant Breakfast", "365"},
    {"5. Enchirito", "391"},
    {"6. Taco", "13"},
    {"7. Tamale", "425"},
    {"8. Tortilla, corn", "575"},
    {"9. Tostada", "131"},
};
// Five rows share their codes with Taco Bell rows of list 9: 249, 245, 297, 391 and 131. The names
// differ, as in "Burrito, bean" here and "Taco Bell bean burrito" there, so a comparison of names
// does not show that two rows mean one food. A code changed in one list has to be changed in the
// other.
constexpr FoodList kList5{kFoods5, {}};

// 6 Cooking fats and oils
constexpr Food kFoods6[] = {
    {"1. Lard", "203"},
    {"2. Oil, corn", "399"},
    {"3. Oil, olive", "440"},
    {"4. Oil, peanut", "484"},
    {"5. Oil, safflower", "469"},
    {"6. Oil, sesame", "475"},
    {"7. Oil, soybean", "512"},
    {"8. Oil, sunflower", "286"},
    {"9. Vegetable shortening, e.g. Crisco", "460"},
};
// This list hangs directly from the category menu, with no menu in between. Its path is therefore
// the single number 6, and listPath() returns "6" without a point.
constexpr FoodList kList6{kFoods6, {}};

// 7.1 Butter, margarine, cheeses, whipped creams, sour cream & yogurts
constexpr Food kFoods7_1[] = {
    {"1. Butter, salted", "334"},
    {"2. Butter, unsalted", "77"},
    {"3. Cheese, American", "328"},
    {"4. Cheese, blue", "504"},
    {"5. Cheese, brick", "526"},
    {"6. Cheese, Brie", "501"},
    {"7. Cheese, Camembert", "87"},
    {"8. Cheese, Cheddar", "572"},
    {"9. Cheese Colby", "533"},
    {"10. Cheese, cottage, 2% fat", "420"},
    {"11. Cheese, cottage, 4% fat", "389"},
    {"12. Cheese, cream", "525"},
    {"13. Cheese, Edam", "494"},
    {"14. Cheese, Gjetost", "18"},
    {"15. Cheese, Gouda", "528"},
    {"16. Cheese, Gruyere", "15"},
    {"17. Cheese, Limburger", "178"},
    {"18. Cheese, Monterey Jack", "345"},
    {"19. Cheese, Mozzarella", "170"},
    {"20. Cheese, Muenster", "64"},
    {"21. Cheese, Parmesan", "301"},
    {"22. Cheese, Provolone", "120"},
    {"23. Cheese, Ricotta, skimmed", "244"},
    {"24. Cheese, Roquefort", "123"},
    {"25. Cheese, Swiss", "546"},
    {"26. Cheese Spread, American", "195"},
    {"27. Cream, sour", "272"},
    {"28. Cream, whipped, reg.", "564"},
    {"29. Cream, whipped, light, fluid", "230"},
    {"30. Cream, whipped, heavy", "289"},
    {"31. Margarine, regular", "156"},
    {"32. Margarine, soft, corn oil", "255"},
    {"33. Yogurt, fruit, low fat", "324"},
    {"34. Yogurt, low fat, plain", "403"},
    {"35. Yogurt, whole milk", "211"},
};
// The three whipped creams, 564, 230 and 289, are listed again among the desserts, where heavy
// comes before light. The same code thus has different row numbers: 289 is row 30 here and row 28
// in list 8.1.
constexpr FoodList kList7_1{kFoods7_1, {}};

// 7.2 Milks and plain creams
constexpr Food kFoods7_2[] = {
    {"1. Cream, half & half", "42"},
    {"2. Eggnog, no alcohol", "395"},
    {"3. Milk, buttermilk", "75"},
    {"4. Milk, chocolate, whole", "413"},
    {"5. Milk, condensed, sweet", "228"},
    {"6. Milk, dry, whole", "10"},
    {"7. Milk, goat, whole", "44"},
    {"8. Milk, human, mature", "160"},
    {"9. Milk, Low fat, 2% + Vit A & D", "146"},
    {"10. Milk, nonfat, instant", "449"},
    {"11. Milk, skimmed", "438"},
    {"12. Milk, whole, 3.3% fat", "140"},
    {"13. Milkshake, fast food", "283"},
};
constexpr FoodList kList7_2{kFoods7_2, {}};

// 7 Dairy & dairy substitute products
constexpr MenuEntry kEntries7[] = {
    {"1. Butter, margarine, cheeses, whipped creams, sour cream & yogurts", nullptr, &kList7_1},
    {"2. Milks and plain creams", nullptr, &kList7_2},
};
// Here the second value equals the number of entries, while the menus 2, 3, 4, 8 and 10 carry 17
// beside two to five entries. Nothing ties the two together: a further entry raises entries.size()
// by itself, and this value stays as written until it is edited too.
constexpr Menu kMenu7{kEntries7, 2};

// 8.1 Brownies, cakes, chocolates, cookies, cupcakes, custard, donuts, eclairs,       fudge,
// pastries, whipped cream
constexpr Food kFoods8_1[] = {
    {"1. Brownie with nuts", "362"},
    {"2. Cake, angelfood", "394"},
    {"3. Cake, apple", "338"},
    {"4. Cake, devilfood", "495"},
    {"5. Cake, Gingerbread", "550"},
    {"6. Cake, pound", "193"},
    {"7. Cake, sponge", "201"},
    {"8. Cake, white with white icing", "417"},
    {"9. Caramel, plain, or chocolate", "164"},
    {"10. Chocolate bar with almonds", "532"},
    {"11. Chocolate bar, plain", "462"},
    {"12. Chocolate bits", "5"},
    {"13. Chocolate, bitter", "107"},
    {"14. Chocolate, milk", "413"},
    {"15. Chocolate, Reeses P'nut Butter Cup", "380"},
    {"16. Chocolate syrup", "436"},
    {"17. Cocoa powder", "190"},
    {"18. Cookie, chocolate chip", "69"},
    {"19. Cookie, fig bar", "568"},
    {"20. Cookie, fruit bar", "88"},
    {"21. Cookie, ginger snap", "341"},
    {"22. Cookie, macaroon", "58"},
    {"23. Cookie, oatmeal & raisin", "434"},
    {"24. Cookie, Oreo", "511"},
    {"25. Cookie, peanut butter", "517"},
    {"26. Cookie, vanilla wafer", "285"},
    {"27. Cream, whipped", "564"},
    {"28. Cream, whipped, heavy", "289"},
    {"29. Cream, whipped, light, fluid", "230"},
    {"30. Cupcake, devil, hostess", "313"},
    {"31. Cupcake, Ho-Ho", "552"},
    {"32. Cupcake, white icing", "219"},
    {"33. Custard, baked", "558"},
    {"34. Danish pastry, plain", "383"},
    {"35. Donut cake, plain", "358"},
    {"36. Donut, raised, plain", "422"},
    {"37. Eclair, chocolate custard", "215"},
    {"38. Fudge, chocolate, plain", "71"},
};
// At 38 rows this is the longest list of the catalog, so a food number has at most two digits.
// Code that lays out the rows has to allow for both widths, since the texts run from "1. " to "38.
// " without padding.
constexpr FoodList kList8_1{kFoods8_1, {}};

// 8.2 Gelatin, ice cream, icing, jams/jellies/preserves, mints, peanut brittle,       pies,
// puddings & sherberts
constexpr Food kFoods8_2[] = {
    {"1. Gelatin dessert, plain", "476"},
    {"2. Ice cream, hard, regular", "136"},
    {"3. Ice milk, hard, regular", "206"},
    {"4. Icing, chocolate", "38"},
    {"5. Icing, white, boiled", "86"},
    {"6. Jams or preserves", "147"},
    {"7. Jellies", "371"},
    {"8. Mint, chocolate covered, thin", "431"},
    {"9. Peanut brittle", "17"},
    {"10. Pie, apple", "429"},
    {"11. Pie, banana cream", "45"},
    {"12. Pie, lemon merangue", "385"},
    {"13. Pie, mince", "446"},
    {"14. Pie, peach", "428"},
    {"15. Pie, pecan", "200"},
    {"16. Pie crust, separate", "441"},
    {"17. Pudding, bread & raisin", "442"},
    {"18. Pudding, chocolate, instant", "336"},
    {"19. Pudding, rice & raisin", "231"},
    {"20. Pudding, tapioca, home made", "48"},
    {"21. Pudding, tapioca, canned", "582"},
    {"22. Sherbert, fruit flavor", "60"},
};
constexpr FoodList kList8_2{kFoods8_2, {}};

// 8 Desserts and candies
constexpr MenuEntry kEntries8[] = {
    {"1. Brownies, cakes, chocolates, cookies, cupcakes, custard, donuts, eclairs,       fudge, "
     "pastries, whipped cream",
     nullptr, &kList8_1},
    {"2. Gelatin, ice cream, icing, jams/jellies/preserves, mints, peanut brittle,       pies, "
     "puddings & sherberts",
     nullptr, &kList8_2},
};
constexpr Menu kMenu8{kEntries8, 17};

// 9 Fast foods, e.g. McDonald's
constexpr Food kFoods9[] = {
    {"1. McDonald 1/4 pounder", "152"},   {"2. McDonald Egg McMuffin", "274"},
    {"3. McDonald Big Mac", "563"},       {"4. McDonald Filet-o-fish", "208"},
    {"5. McDonald French fries", "243"},  {"6. McDonald milk shake", "283"},
    {"7. Taco Bell bean burrito", "249"}, {"8. Taco Bell beef burrito", "245"},
    {"9. Taco Bell Bellbeefer", "152"},   {"10. Taco Bell burrito supreme", "297"},
    {"11. Taco Bell enchirito", "391"},   {"12. Taco Bell taco", "12"},
    {"13. Taco Bell tostado", "131"},
};
// Rows 5 and 6 repeat foods of other categories under a brand name: the French fries have 243, as
// in row 10 of list 17.3, and the milk shake has 283, as in row 13 of list 7.2. Their codes have
// to be kept in step with those rows.
constexpr FoodList kList9{kFoods9, {}};

// 10.1 Fruits, alphabetically from apples to oranges
constexpr Food kFoods10_1[] = {
    {"1. Apple", "508"},
    {"2. Applesauce, unsweetened", "408"},
    {"3. Apricot, canned", "427"},
    {"4. Apricot, dried", "307"},
    {"5. Apricot, fresh", "570"},
    {"6. Banana, raw", "459"},
    {"7. Blackberries, raw", "100"},
    {"8. Blueberries, frozen", "473"},
    {"9. Blueberries, raw", "63"},
    {"10. Boysnberry, frozen", "378"},
    {"11. Cantaloupe, raw", "19"},
    {"12. Cherries, sweet, raw", "212"},
    {"13. Cherries, canned, pitted in syrup", "322"},
    {"14. Cherries, sour, canned in water", "493"},
    {"15. Cherries, sour, raw", "73"},
    {"16. Cranberries, raw", "579"},
    {"17. Cranberry sauce", "472"},
    {"18. Dates", "265"},
    {"19. Figs, canned in heavy syrup", "300"},
    {"20. Figs, dried", "465"},
    {"21. Fruit cocktail in light syrup", "339"},
    {"22. Grape, fresh, Concord", "237"},
    {"23. Grape fresh, red", "33"},
    {"24. Grape, fresh, Thompson", "343"},
    {"25. Grapefruit, raw", "27"},
    {"26. Honeydew melon", "384"},
    {"27. Lemon, raw without peel", "153"},
    {"28. Lime, raw", "397"},
    {"29. Loganberry, raw", "24"},
    {"30. Mango, raw", "437"},
    {"31. Nectarine, raw", "567"},
    {"32. Orange, raw", "478"},
};
// The fruits are cut into two lists after the orange, and the second starts again at 1. Number 3
// is canned apricot here and raw peach there, so a food number means something only together with
// its list path.
constexpr FoodList kList10_1{kFoods10_1, {}};

// 10.2 Fruits, alphabetically from papaya to watermellons
constexpr Food kFoods10_2[] = {
    {"1. Papaya, raw", "479"},
    {"2. Peach, canned in heavy syrup", "416"},
    {"3. Peach, raw", "426"},
    {"4. Pear, canned in heavy syrup", "400"},
    {"5. Pear, raw", "404"},
    {"6. Persimmon, raw", "580"},
    {"7. Pineapple, canned in syrup", "448"},
    {"8. Pineapple, fresh", "486"},
    {"9. Plantain, raw, yellow", "308"},
    {"10. Plum, fresh", "488"},
    {"11. Plum, purple, canned in  water", "337"},
    {"12. Plum, purple canned in heavy syrup", "458"},
    {"13. Plum, purple canned in light syrup", "357"},
    {"14. Plum, raw, prune type", "311"},
    {"15. Pomegranate, raw", "61"},
    {"16. Prune, dried, uncooked", "144"},
    {"17. Prunes, cooked, unsweetened", "225"},
    {"18. Raisins", "396"},
    {"19. Raspberries, red", "72"},
    {"20. Strawberries, raw", "159"},
    {"21. Strawberries, frozen, sweetened", "363"},
    {"22. Tangerine, raw", "569"},
    {"23. Watermellon, slice", "168"},
};
constexpr FoodList kList10_2{kFoods10_2, {}};

// 10 Fruits
constexpr MenuEntry kEntries10[] = {
    {"1. Fruits, alphabetically from apples to oranges", nullptr, &kList10_1},
    {"2. Fruits, alphabetically from papaya to watermellons", nullptr, &kList10_2},
};
constexpr Menu kMenu10{kEntries10, 17};

// 11.1.1 Beef
constexpr Food kFoods11_1_1[] = {
    {"1. Corned beef, cooked", "455"},
    {"2. Corned beef hash", "52"},
    {"3. Ground lean, cooked", "444"},
    {"4. Ground regular, cooked", "239"},
    {"5. Heart, cooked", "166"},
    {"6. Liver, cooked", "573"},
    {"7. Meatloaf, 4x2x.5 inches", "509"},
    {"8. Roast, chuck", "281"},
    {"9. Roast, rib", "145"},
    {"10. Roast, round", "561"},
    {"11. Steak, chuck", "433"},
    {"12. Steak, flank", "387"},
    {"13. Steak, Porterhouse", "441"},
    {"14. Steak, sirloin", "199"},
    {"15. Steak, T-bone", "242"},
    {"16. Sweet breads", "253"},
};
// The lists under red meats lie three levels deep, so the path holds 11, 1 and 1 when collect()
// comes here. Row 6 is "Liver, cooked" with the code 573, and row 6 of list 11.2.1 is "Liver" with
// 129; path and titles tell the two apart where the food number cannot.
constexpr FoodList kList11_1_1{kFoods11_1_1, {}};

// 11.1.2 Veal
constexpr Food kFoods11_1_2[] = {
    {"1. Veal cutlet", "221"},
    {"2. Veal loin roast", "296"},
    {"3. Veal patty, cooked in fat", "410"},
    {"4. Veal round roast", "104"},
};
constexpr FoodList kList11_1_2{kFoods11_1_2, {}};

// 11.1.3 Pork or ham
constexpr Food kFoods11_1_3[] = {
    {"1. Pork chop", "264"},    {"2. Pork butt", "232"},     {"3. Pork loin", "214"},
    {"4. Pork Sausage", "143"}, {"5. Pork Sparerib", "267"}, {"6. Cured ham", "180"},
};
constexpr FoodList kList11_1_3{kFoods11_1_3, {}};

// 11.1.4 Lamb
constexpr Food kFoods11_1_4[] = {
    {"1. Leg of lamb", "218"},
    {"2. Lamb chop", "216"},
};
constexpr FoodList kList11_1_4{kFoods11_1_4, {}};

// 11.1 Red meats
constexpr MenuEntry kEntries11_1[] = {
    {"1. Beef", nullptr, &kList11_1_1},
    {"2. Veal", nullptr, &kList11_1_2},
    {"3. Pork or ham", nullptr, &kList11_1_3},
    {"4. Lamb", nullptr, &kList11_1_4},
};
// C++ needs a name declared before its address is taken, so this menu has to stand after its four
// lists and before kEntries11, which points to it. A new list goes above the entries that name it
// in the same way.
constexpr Menu kMenu11_1{kEntries11_1, 4};

// 11.2.1 Chicken
constexpr Food kFoods11_2_1[] = {
    {"1. Back", "149"},
    {"2. Breast", "263"},
    {"3. Dark meat, mixed", "464"},
    {"4. Drumstick", "368"},
    {"5. Gizzard", "325"},
    {"6. Liver", "129"},
    {"7. Light meat, mixed", "461"},
    {"8. Neck", "445"},
    {"9. Thigh", "234"},
    {"10. Wing", "373"},
    {"11. Kentucky extra crispy, in dinner", "401"},
    {"12. Kentucky, regular, in dinner", "319"},
};
// No row here says that it is chicken: "Back" and "Wing" get that meaning from the title of the
// menu entry that leads here. A display that shows the food name alone loses it, whereas the
// titles in a CatalogEntry still hold "1. Chicken" as their last element.
constexpr FoodList kList11_2_1{kFoods11_2_1, {}};

// 11.2.2 Turkey
constexpr Food kFoods11_2_2[] = {
    {"1. Turkey roll", "521"},
    {"2. Turkey breast", "352"},
    {"3. Canned Turkey with broth", "236"},
    {"4. General dark meat", "327"},
    {"5. General light meat", "439"},
};
constexpr FoodList kList11_2_2{kFoods11_2_2, {}};

// 11.2.3 Duck or Goose
constexpr Food kFoods11_2_3[] = {
    {"1. Wild duck or goose, raw", "330"},
    {"2. Duck or goose, cooked", "105"},
};
constexpr FoodList kList11_2_3{kFoods11_2_3, {}};

// 11.2.4 Domesticated rabbit or frog legs
constexpr Food kFoods11_2_4[] = {
    {"1. Frog leg, fried", "329"},
    {"2. Rabbit, domestic, cooked", "348"},
};
// A list this short needs no special handling. collect() runs to foods.size(), here 2, and adds
// the numbers 1 and 2; a list without rows would add nothing and leave no trace in allEntries().
constexpr FoodList kList11_2_4{kFoods11_2_4, {}};

// 11.2 Poultry, domesticated rabbit & frog legs
constexpr MenuEntry kEntries11_2[] = {
    {"1. Chicken", nullptr, &kList11_2_1},
    {"2. Turkey", nullptr, &kList11_2_2},
    {"3. Duck or Goose", nullptr, &kList11_2_3},
    {"4. Domesticated rabbit or frog legs", nullptr, &kList11_2_4},
};
constexpr Menu kMenu11_2{kEntries11_2, 4};

// 11.3.1 Fish
constexpr Food kFoods11_3_1[] = {
    {"1. Anchovies, canned", "34"},
    {"2. Bluefish", "306"},
    {"3. Cod fillet", "1"},
    {"4. Flounder", "539"},
    {"5. Haddock", "282"},
    {"6. Halibut", "47"},
    {"7. Herring, smoked, filet", "503"},
    {"8. Perch, ocean", "21"},
    {"9. Salmon, cooked in butter", "151"},
    {"10. Salmon, canned", "367"},
    {"11. Sardines", "447"},
    {"12. Swordfish", "522"},
    {"13. Trout", "359"},
    {"14. Tuna, canned in water", "562"},
    {"15. Tuna, canned, low sodium", "266"},
    {"16. Tuna, canned in oil", "390"},
    {"17. Whitefish", "175"},
};
// Codes have no relation to the order of the rows: cod is row 3 and has the code "1", bluefish is
// row 2 and has "306". They are kept as text without leading zeros, so a comparison as text would
// put "21" before "306" but "306" before "47".
constexpr FoodList kList11_3_1{kFoods11_3_1, {}};

// 11.3.2 Shellfish and other seafood
constexpr Food kFoods11_3_2[] = {
    {"1. Caviar, sturgeon", "388"}, {"2. Clams", "451"},          {"3. Crabmeat", "89"},
    {"4. Lobster", "16"},           {"5. Oysters, canned", "26"}, {"6. Oysters, raw", "127"},
    {"7. Scallops", "130"},         {"8. Shrimp", "40"},          {"9. Snails, escargot", "65"},
};
constexpr FoodList kList11_3_2{kFoods11_3_2, {}};

// 11.3 Fish & Seafood
constexpr MenuEntry kEntries11_3[] = {
    {"1. Fish", nullptr, &kList11_3_1},
    {"2. Shellfish and other seafood", nullptr, &kList11_3_2},
};
constexpr Menu kMenu11_3{kEntries11_3, 2};

// 11.4 Egg dishes & vegetable protein foods
constexpr Food kFoods11_4[] = {
    {"1. Egg fried in butter", "202"},
    {"2. Egg cooked hard in shell", "7"},
    {"3. Egg omelet cooked in buttermilk", "414"},
    {"4. Egg, poached.", "497"},
    {"5. Egg scrambled in whole milk", "290"},
    {"6. Egg white only", "432"},
    {"7. Egg, raw", "560"},
    {"8. Egg yolk, raw", "534"},
    {"9. Peanut butter", "571"},
    {"10. Tofu, soybean curd", "148"},
    {"11. Yeast, baker's", "235"},
    {"12. Yeast, brewer's", "14"},
};
// Row 4 ends in a point, which is part of its text and goes to foodName() with the rest. The point
// that closes the entry number is the first one in the text, here as in the other rows.
constexpr FoodList kList11_4{kFoods11_4, {}};

// 11.5 Prepared meats such as bologna, frankfurters, bacon and sausage
constexpr Food kFoods11_5[] = {
    {"1. Bacon, Canadian, cooked", "382"}, {"2. Bacon, slice, cooked", "57"},
    {"3. Bologna, beef", "524"},           {"4. Braunschweiger", "31"},
    {"5. Frankfurter, beef", "108"},       {"6. Liverwurst", "513"},
    {"7. Salami, beef, cooked", "9"},      {"8. Sausage patty, brown & serve", "257"},
    {"9. Sausage, link", "346"},           {"10. Sausage, Polish", "20"},
};
constexpr FoodList kList11_5{kFoods11_5, {}};

// 11 Meat/protein
constexpr MenuEntry kEntries11[] = {
    {"1. Red meats", &kMenu11_1, nullptr},
    {"2. Poultry, domesticated rabbit & frog legs", &kMenu11_2, nullptr},
    {"3. Fish & Seafood", &kMenu11_3, nullptr},
    {"4. Egg dishes & vegetable protein foods", nullptr, &kList11_4},
    {"5. Prepared meats such as bologna, frankfurters, bacon and sausage", nullptr, &kList11_5},
};
constexpr Menu kMenu11{kEntries11, 5};

// 12 Nuts and seeds
constexpr Food kFoods12[] = {
    {"1. Brazil nut", "261"},
    {"2. Cashews", "11"},
    {"3. Chestnuts, with shell", "450"},
    {"4. Coconut, dry & sweetened", "179"},
    {"5. Coconut, fresh", "247"},
    {"6. Coconut milk", "548"},
    {"7. Filberts, shelled", "132"},
    {"8. Hickory nut, raw", "59"},
    {"9. Macadamia nut", "551"},
    {"10. Peanuts, roasted, shelled", "333"},
    {"11. Pecans, halves", "566"},
    {"12. Pine nut pinion", "8"},
    {"13. Pistachio, shelled", "315"},
    {"14. Pumpkin seed", "101"},
    {"15. Sesame seeds, husked", "251"},
    {"16. Sunflower seeds, shelled", "407"},
    {"17. Walnut, black", "541"},
    {"18. Walnut, English, half", "491"},
    {"19. Waterchestnuts", "54"},
};
// The rows run by the alphabet, but nothing in the code here sorts them or relies on it. A nut
// added at the top would move all nineteen rows down by one: the texts need new numbers, and a
// stored pair of path and number would then point to the food before the one it meant.
constexpr FoodList kList12{kFoods12, {}};

// 13 Salad dressing
constexpr Food kFoods13[] = {
    {"1. French dressing", "116"},
    {"2. French, low cal dressing", "258"},
    {"3. Italian dressing", "171"},
    {"4. Russian dressing", "369"},
    {"5. Mayonaise", "287"},
    {"6. Roquefort (blue cheese) dressing", "381"},
    {"7. Roquefort (blue cheese), low cal dressing", "304"},
    {"8. Thousand island dressing", "189"},
    {"9. Thousand island, low cal dressing", "223"},
    {"10. Vinegar & oil dressing", "496"},
};
// Names in one list may begin alike: "Roquefort (blue cheese) dressing" has the code 381 and
// "Roquefort (blue cheese), low cal dressing" has 304. A lookup by name has to compare the whole
// name, because a shared beginning would not settle which of the two is meant.
constexpr FoodList kList13{kFoods13, {}};

// 14 Sauces
constexpr Food kFoods14[] = {
    {"1. Apple sauce", "408"},
    {"2. Barbecue sauce", "581"},
    {"3. Catsup", "332"},
    {"4. Chili sauce", "506"},
    {"5. Chili sauce, low sodium", "354"},
    {"6. Cranberry sauce", "472"},
    {"7. Hollandaise", "419"},
    {"8. Horseradish sauce", "161"},
    {"9. Soy sauce", "480"},
    {"10. Tartar sauce", "542"},
    {"11. Tomato paste, no salt", "481"},
    {"12. Tomato sauce, canned", "93"},
    {"13. White sauce with milk", "375"},
    {"14. Worcestershire", "356"},
};
// Apple sauce (408) and cranberry sauce (472) are fruits too, as rows 2 and 17 of list 10.1. The
// first is called "Applesauce, unsweetened" there, so only the code shows that both rows stand for
// one food.
constexpr FoodList kList14{kFoods14, {}};

// 15 Soups
constexpr Food kFoods15[] = {
    {"1. Beef broth", "35"},
    {"2. Beef consomme soup", "186"},
    {"3. Beef noodle soup", "81"},
    {"4. Chicken Boullion", "246"},
    {"5. Chicken noodle soup", "316"},
    {"6. Chili concarne with beans", "457"},
    {"7. Chowder, Manhattan", "350"},
    {"8. Chowder, New England", "303"},
    {"9. Cream of Asparagus soup", "423"},
    {"10. Cream of Celery soup", "326"},
    {"11. Cream of Chicken soup", "321"},
    {"12. Cream of Mushroom soup", "376"},
    {"13. Cream of Potato soup", "374"},
    {"14. Gumbo", "122"},
    {"15. Minestrone soup", "370"},
    {"16. Onion soup", "269"},
    {"17. Oyster stew with milk", "351"},
    {"18. Split Pea soup", "347"},
    {"19. Tomato soup", "224"},
    {"20. Vegetable Beef soup", "220"},
};
constexpr FoodList kList15{kFoods15, {}};

// 16 Sweeteners, jams, jellies, preserves, flavorings & syrups
constexpr Food kFoods16[] = {
    {"1. Chocolate syrup, thin", "436"},
    {"2. Cocoa powder, high fat", "190"},
    {"3. Honey", "259"},
    {"4. Jams or preserves", "147"},
    {"5. Jellies", "371"},
    {"6. Molasses, blackstrap", "278"},
    {"7. Molasses, light", "23"},
    {"8. Sugar, brown", "520"},
    {"9. Sugar, powdered", "22"},
    {"10. Sugar, white, granulated", "555"},
    {"11. Syrup, corn", "505"},
    {"12. Syrup, maple", "523"},
};
// Four of these twelve rows are also listed under desserts: chocolate syrup (436) and cocoa powder
// (190) in 8.1, jams (147) and jellies (371) in 8.2. Each listing is a row of its own, so the
// pointers in their catalog entries differ even where text and code agree in meaning.
constexpr FoodList kList16{kFoods16, {}};

// 17.1 Beans and peas
constexpr Food kFoods17_1[] = {
    {"1. Bean sprouts", "92"},
    {"2. Beans, Garbanzo", "187"},
    {"3. Beans, green, canned", "191"},
    {"4. Beans, green, frozen", "209"},
    {"5. Beans, green, low sodium", "515"},
    {"6. Beans, green, raw", "578"},
    {"7. Beans, lentils", "492"},
    {"8. Beans, lima", "50"},
    {"9. Beans, Pinto", "134"},
    {"10. Beans, red", "133"},
    {"11. Beans, soy", "227"},
    {"12. Beans, vegetarian", "97"},
    {"13. Beans, wax, canned", "111"},
    {"14. Beans, wax, canned, low sodium", "519"},
    {"15. Beans, white, salted", "392"},
    {"16. Beans, white, unsalted", "393"},
    {"17. Beans with pork", "277"},
    {"18. Peas, black eyed", "125"},
    {"19. Peas, green, canned", "577"},
    {"20. Peas, green, canned, no salt", "292"},
    {"21. Peas, green, raw", "398"},
    {"22. Peas, green and carrots", "182"},
    {"23. Three bean salad", "53"},
};
// Peas with carrots, code 182, are row 22 here and row 7 of list 17.4, where the name starts with
// the carrots. Each list can so be searched by the vegetable its title leads one to expect, at the
// price of two rows to keep in step.
constexpr FoodList kList17_1{kFoods17_1, {}};

// 17.2 Green vegetables other than beans or peas (Includes all colors of cabbage)
constexpr Food kFoods17_2[] = {
    {"1. Artichoke", "248"},
    {"2. Asparagus, canned or cooked", "424"},
    {"3. Avocado", "379"},
    {"4. Beet greens, fresh cooked", "489"},
    {"5. Brocolli, cooked", "41"},
    {"6. Broccoli, raw", "547"},
    {"7. Brussels sprouts, fresh", "353"},
    {"8. Cabbage, Chinese, raw", "198"},
    {"9. Cabbage, green, cooked", "102"},
    {"10. Cabbage, green, raw", "126"},
    {"11. Cabbage, red, raw", "240"},
    {"12. Celery, cooked", "62"},
    {"13. Celery, raw", "482"},
    {"14. Chard, Swiss, cooked", "466"},
    {"15. Collards, cooked", "178"},
    {"16. Cucumber, raw", "188"},
    {"17. Endive, raw", "477"},
    {"18. Kale, fresh cooked leaves", "194"},
    {"19. Kale, raw with stems", "115"},
    {"20. Lettuce, iceberg", "295"},
    {"21. Lettuce, Romaine", "340"},
    {"22. Mustard greens, cooked", "183"},
    {"23. Okra, cooked, except fried", "80"},
    {"24. Okra, fried", "471"},
    {"25. Parsley, fresh", "262"},
    {"26. Parships, fresk cooked", "196"},
    {"27. Salad, coleslaw", "3"},
    {"28. Salad, tossed", "540"},
    {"29. Sauerkraut, canned", "254"},
    {"30. Spinach, canned", "463"},
    {"31. Spinach, fresh cooked", "229"},
    {"32. Spinach, raw", "241"},
    {"33. Turnip greens, cooked", "318"},
    {"34. Watercress, raw", "32"},
};
// Raw and cooked forms are separate foods with unrelated codes: broccoli has 41 cooked and 547
// raw, celery 62 and 482. One code cannot be worked out from the other. Sauerkraut, row 29 with
// 254, is listed again as row 15 of list 17.4.
constexpr FoodList kList17_2{kFoods17_2, {}};

// 17.3 Corn, potatoes, sweet potatoes, rice and yams
constexpr Food kFoods17_3[] = {
    {"1. Corn, canned", "76"},
    {"2. Corn, canned, low sodium", "233"},
    {"3. Corn, creamed, canned", "530"},
    {"4. Popcorn, plain", "576"},
    {"5. Popcorn with salt & oil", "268"},
    {"6. Potato baked in skin", "418"},
    {"7. Potato, baked, no skin", "386"},
    {"8. Potato, boiled, no skin", "238"},
    {"9. Potato chips", "543"},
    {"10. Potatoes, French fried", "243"},
    {"11. Potatos, hash brown", "270"},
    {"12. Potatos, mashed, plain", "250"},
    {"13. Potatos mashed with milk", "355"},
    {"14. Potatos, scalloped", "119"},
    {"15. Rice, brown, long, cooked", "222"},
    {"16. Rice, white, cooked", "443"},
    {"17. Sweet potato, baked in skin", "317"},
    {"18. Sweet potato, canned", "331"},
    {"19. Yam, cooked in skin", "6"},
};
constexpr FoodList kList17_3{kFoods17_3, {}};

// 17.4 Other white yellow or red vegetables, mixed vegetables
constexpr Food kFoods17_4[] = {
    {"1. Beets, canned", "252"},
    {"2. Beets, fresh, cooked", "574"},
    {"3. Beets, pickled", "535"},
    {"4. Carrots, canned", "205"},
    {"5. Carrots, fresh, cooked", "181"},
    {"6. Carrots, raw", "487"},
    {"7. Carrots and peas", "182"},
    {"8. Cauliflower, cooked", "299"},
    {"9. Cauliflower", "67"},
    {"10. Eggplant, cooked", "128"},
    {"11. Eggplant, fresh, fried", "310"},
    {"12. Pumpkin, cooked", "12"},
    {"13. Rhubarb, cooked with sugar", "452"},
    {"14. Rutabaga, cooked", "118"},
    {"15. Sauerkraut", "254"},
    {"16. Squash, summer, cooked", "162"},
    {"17. Squash, summer, raw", "174"},
    {"18. Squash, winter, baked", "298"},
    {"19. Succotash, cooked", "453"},
    {"20. Tomato, canned", "565"},
    {"21. Tomato, fresh", "549"},
    {"22. Turnip, fresh, cooked", "109"},
    {"23. Turnip, raw", "500"},
    {"24. Mixed vegetables", "412"},
};
constexpr FoodList kList17_4{kFoods17_4, {}};

// 17.5 Condiment veg:  i.e. onions, olives, mushrooms, peppers, pickles & radish
constexpr Food kFoods17_5[] = {
    {"1. Garlic", "90"},
    {"2. Mushrooms, canned", "210"},
    {"3. Mushrooms, raw", "514"},
    {"4. Mushrooms, sauteed", "184"},
    {"5. Olive, Greek, salt cure", "421"},
    {"6. Olive, green", "510"},
    {"7. Olive, ripe", "483"},
    {"8. Onion, green, raw", "55"},
    {"9. Onion, raw", "405"},
    {"10. Onion, cooked", "110"},
    {"11. Pepper, green, raw", "454"},
    {"12. Pepper, hot chili, green", "302"},
    {"13. Pepper, sweet, green, cooked", "305"},
    {"14. Pickles, dill", "538"},
    {"15. Pickles, sweet", "314"},
    {"16. Radish, raw", "99"},
    {"17. Relish, sweet pickle", "366"},
};
// The walk of collect() ends with this list. Its seventeen rows are the last of the 607 entries
// that allEntries() returns, at the indexes 590 to 606, and the final one is the sweet pickle
// relish with path 17.5 and number 17.
constexpr FoodList kList17_5{kFoods17_5, {}};

// 17 Vegetables
constexpr MenuEntry kEntries17[] = {
    {"1. Beans and peas", nullptr, &kList17_1},
    {"2. Green vegetables other than beans or peas (Includes all colors of cabbage)", nullptr,
     &kList17_2},
    {"3. Corn, potatoes, sweet potatoes, rice and yams", nullptr, &kList17_3},
    {"4. Other white yellow or red vegetables, mixed vegetables", nullptr, &kList17_4},
    {"5. Condiment veg:  i.e. onions, olives, mushrooms, peppers, pickles & radish", nullptr,
     &kList17_5},
};
constexpr Menu kMenu17{kEntries17, 5};

// The root of the tree: eight categories lead to menus and nine straight to lists. In each entry,
// here and in the tables above, exactly one of the two pointers is set. collect() depends on that:
// it looks at the menu first and otherwise follows the list without a test, so an entry with
// neither would send it through a null pointer, and one with both would leave its list out.
constexpr MenuEntry kCategoryEntries[] = {
    {"1. Baby foods", nullptr, &kList1},
    {"2. Beverages other than milk (Includes fruit juices)", &kMenu2, nullptr},
    {"3. Breads, crackers, grain meals, bran, grain germs & pasta", &kMenu3, nullptr},
    {"4. Cereal", &kMenu4, nullptr},
    {"5. Combination foods and Mexican dishes", nullptr, &kList5},
    {"6. Cooking fats and oils", nullptr, &kList6},
    {"7. Dairy & dairy substitute products", &kMenu7, nullptr},
    {"8. Desserts and candies", &kMenu8, nullptr},
    {"9. Fast foods, e.g. McDonald's", nullptr, &kList9},
    {"10. Fruits", &kMenu10, nullptr},
    {"11. Meat/protein", &kMenu11, nullptr},
    {"12. Nuts and seeds", nullptr, &kList12},
    {"13. Salad dressing", nullptr, &kList13},
    {"14. Sauces", nullptr, &kList14},
    {"15. Soups", nullptr, &kList15},
    {"16. Sweeteners, jams, jellies, preserves, flavorings & syrups", nullptr, &kList16},
    {"17. Vegetables", &kMenu17, nullptr},
};
// The tables are local to this source file, so other code reaches them through categoryMenu() and
// allEntries(), which both start at this menu. A list that no entry on the way down names would
// compile but be found by neither.
constexpr Menu kCategories{kCategoryEntries, 17};

// Walks a menu depth first and adds a CatalogEntry to out for each food below it. All levels of
// the recursion share path and titles, which describe the way from the root to the current entry.
// Each level adds one element to both before it goes down and takes it off afterwards, so the
// caller gets them back as it passed them. The result keeps the order of the tables, and nothing
// in the code limits the depth.
void collect(const Menu& menu, std::vector<int>& path, std::vector<std::string_view>& titles,
             std::vector<CatalogEntry>& out) {
  for (size_t i = 0; i < menu.entries.size(); ++i) {
    const MenuEntry& entry = menu.entries[i];
    // Entry numbers count from 1 and i from 0, so the root entry at index 10 is pushed as 11, the
    // number in its text.
    path.push_back(static_cast<int>(i) + 1);
    titles.push_back(entry.text);
    if (entry.menu) {
      collect(*entry.menu, path, titles, out);
    } else {
      // Row k gets the number k + 1, in line with the count in the row's own text. The entry
      // points to the row in the constant table, so the pointer outlives this walk. path and
      // titles go in as they stand at this moment, before the loop moves on.
      for (size_t k = 0; k < entry.list->foods.size(); ++k)
        out.push_back({path, titles, static_cast<int>(k) + 1, &entry.list->foods[k]});
    }
    // Without the removal at this level the next entry would be filed below the former one: after
    // the red meats at 11.1, poultry would come out as 11.1.2 and not 11.2. Both vectors have to
    // shrink together, because titles[n] is the title that belongs to path[n].
    path.pop_back();
    titles.pop_back();
  }
}

}  // namespace

// Returns a reference to the constant root, so the caller has nothing to free and may keep
// pointers into the tree for as long as the program runs.
const Menu& categoryMenu() {
  return kCategories;
}

// Gives the entry with a number counted from 1, or null when the menu has none, so the caller has
// to test the result. In the category menu 11 gives entries[10], "11. Meat/protein", and 18 gives
// null.
const MenuEntry* entryAt(const Menu& menu, int number) {
  // The first test is needed for 0, which would pass the second and then wrap round to a huge
  // index at the subtraction.
  if (number < 1 || static_cast<size_t>(number) > menu.entries.size()) return nullptr;
  return &menu.entries[static_cast<size_t>(number) - 1];
}

// Joins the path numbers with points, which go before each number except the first: 11, 1, 2 grows
// from "11" to "11.1" to "11.1.2". An empty path gives an empty string. The number of the food
// itself is not part of the result.
std::string CatalogEntry::listPath() const {
  std::string text;
  for (int n : path) text += (text.empty() ? "" : ".") + std::to_string(n);
  return text;
}

// Passes the full row text, entry number included, to foodName() on each call and stores nothing.
// food is followed without a test: entries from allEntries() have it set, and an entry made by
// hand needs a row before this is called.
std::string CatalogEntry::name() const {
  return foodName(food->text);
}

// Goes through name(), so storedName() receives what foodName() made of the row and not the raw
// text. A change in how names are taken from rows therefore shows here too.
std::string CatalogEntry::foodLineName() const {
  return storedName(name());
}

// Walks the tree anew on each call and returns a fresh vector, so a caller with many lookups does
// better to keep the result. path and titles start empty because the category menu has no number
// or title of its own. The first entry is the apple juice of the baby foods, with path 1 and
// number 1; index 14 is beer, with path 2.1 and number 1 again.
std::vector<CatalogEntry> allEntries() {
  std::vector<CatalogEntry> out;
  std::vector<int> path;
  std::vector<std::string_view> titles;
  collect(kCategories, path, titles, out);
  return out;
}

}  // namespace vt::catalog
